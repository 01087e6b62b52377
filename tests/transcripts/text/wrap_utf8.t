# Wrapping counts characters, not bytes: a UTF-8 sequence takes one column. The writer used to
# count bytes, so text with accented letters wrapped early and centred or right-aligned lines
# stood too far left. ASCII text wraps as before, also in the lines of a paragraph before its
# first accented letter.
=== config
columns 30
=== game
location hall Hall
object me me
player
{+intro
write "Déjà vu: the café’s crème brûlée is à la carte, naïve señor.^"
write "Plain ASCII text wraps exactly as it always did here.^"
write "Plain words fill the first lines of this text, and then comes the crème brûlée, à la carte.^"
centre "Fête"
right "Noël ❄"
}
=== input
=== output
Déjà vu: the café’s crème
brûlée is à la carte, naïve
señor.
Plain ASCII text wraps exactly
as it always did here.
Plain words fill the first
lines of this text, and then
comes the crème brûlée, à la
carte.
             Fête
                        Noël ❄


>END OF FILE
