" Vim and Neovim: narv-check as the compiler of NARV games, so that :make fills the quickfix
" list with its findings.
if exists('current_compiler')
  finish
endif
let current_compiler = 'narv-check'

CompilerSet makeprg=narv-check\ %:S
" FILE:LINE:COLUMN: error: TEXT, FILE:LINE: warning: TEXT, and the notes beside them.
CompilerSet errorformat=%f:%l:%c:\ %trror:\ %m,%f:%l:%c:\ %tarning:\ %m,%f:%l:%c:\ %tote:\ %m,
      \%f:%l:\ %trror:\ %m,%f:%l:\ %tarning:\ %m,%f:%l:\ %tote:\ %m,%-G%.%#
