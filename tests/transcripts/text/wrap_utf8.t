# Wrapping counts characters, not bytes: a UTF-8 sequence takes one column. The writer used to
# count bytes, so text with accented letters wrapped early and centred or right-aligned lines
# stood too far left. ASCII text wraps as before.
=== config
columns 30
=== game
location hall Hall
object me me
player
{+intro
write "Déjà vu: the café’s crème brûlée is à la carte, naïve señor.^"
write "Plain ASCII text wraps exactly as it always did here.^"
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
             Fête
                        Noël ❄


>END OF FILE
