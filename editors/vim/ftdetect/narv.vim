" Vim and Neovim: a file ending in .narv is a NARV game.
autocmd BufRead,BufNewFile *.narv setfiletype narv
