" Vim and Neovim: settings for editing NARV games.
if exists('b:did_ftplugin')
  finish
endif
let b:did_ftplugin = 1

setlocal commentstring=#\ %s
setlocal comments=:#,:;
" narv-check's findings in the quickfix list with :make.
compiler narv-check
let b:undo_ftplugin = 'setlocal commentstring< comments< makeprg< errorformat<'
