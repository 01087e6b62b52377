# The key "transcript" of narv.conf appends to its file everything shown and everything typed,
# the answers to questions included, in the order of the screen; what the file held before
# stays. The echo of the key "echo" is shown, but the transcript has the typed line only once.
=== config
transcript log.txt
echo
=== file log.txt
An earlier session.
=== game
location hall Hall
object me me
player
object ball1 red ball
object ball2 blue ball
grammar take *present >take
{+intro
write "Hello.^"
}
{+take
write "You take " noun1{label} ".^"
}
{+score
write "No score.^"
}
=== input
take ball
2
quit
yes
=== output
Hello.

>take ball
Are you referring to:
  [1] the ball1
  [2] the ball2

Type the number of the object >
You take ball2.

>quit

Are you sure you want to quit? >
No score.
=== after log.txt
An earlier session.
Hello.

>take ball
Are you referring to:
  [1] the ball1
  [2] the ball2

Type the number of the object >2

You take ball2.

>quit

Are you sure you want to quit? >yes

No score.
