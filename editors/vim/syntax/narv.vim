" Vim and Neovim syntax file: NARV games, their declarations, grammar, function bodies, texts
" with their markup and macros, and comments.
if exists('b:current_syntax')
  finish
endif

let s:cpo_save = &cpo
set cpo&vim

" Words are cut at blanks, tabs, commas and colons; "#" and ";" begin a comment.
let s:before = '\%(^\|[ \t,:]\)\@<='
let s:after = '\ze\%($\|[ \t,:#;]\)'
" A value word may go on into a macro, an element reference or a function: noun1{The}, lamp(oil).
let s:value_after = '\ze\%($\|[ \t,:#;({.)]\)'

function! s:words(group, words, extra) abort
  execute 'syntax match ' . a:group . ' /' . s:before . '\%(' . join(a:words, '\|') . '\)' . s:value_after . '/ ' . a:extra
endfunction

function! s:leading(group, words, extra) abort
  execute 'syntax match ' . a:group . ' /^\s*\zs\%(' . join(a:words, '\|') . '\)' . s:after . '/ ' . a:extra
endfunction

syntax case match

" Texts and comments, everywhere.
syntax region narvString start=/"/ skip=/\\["\\]/ end=/"/ oneline contains=narvEscape,narvMarkup
syntax match narvEscape /\\["n\\]/ contained
syntax match narvMarkup /<[^>"]*>\|[\^~<>]/ contained
syntax match narvComment /[#;].*$/

" Values, in bodies and property lines; a keyword that begins a line, defined below, wins
" over a value of the same spelling ("player").
syntax cluster narvValues contains=narvNumber,narvAttribute,narvBuiltin,narvPlayerWord,narvScope,narvFixed
syntax match narvNumber /\%(^\|[ \t,:(]\)\@<=[-+]\=\d\+\ze\%($\|[ \t,:#;)]\)/
call s:words('narvAttribute', ['VISITED', 'DARK', 'ON_WATER', 'UNDER_WATER', 'WITHOUT_AIR',
      \ 'OUTDOORS', 'MID_AIR', 'TIGHT_ROPE', 'POLLUTED', 'SOLVED', 'MID_WATER', 'DARKNESS',
      \ 'CLOSED', 'LOCKED', 'DEAD', 'IGNITABLE', 'WORN', 'CONCEALING', 'LUMINOUS', 'WEARABLE',
      \ 'CLOSABLE', 'LOCKABLE', 'ANIMATE', 'LIQUID', 'CONTAINER', 'SURFACE', 'PLURAL', 'FLAMMABLE',
      \ 'BURNING', 'LOCATION', 'ON', 'DAMAGED', 'FEMALE', 'POSSESSIVE', 'OUT_OF_REACH', 'TOUCHED',
      \ 'SCORED', 'SITTING', 'CUSTOM1', 'CUSTOM2', 'CUSTOM3', 'CUSTOM4', 'CUSTOM5'], '')
call s:words('narvBuiltin', ['COMPASS', 'TOTAL_MOVES', 'TIME', 'SCORE', 'INTERNAL_VERSION',
      \ 'DISPLAY_MODE', 'MAX_RAND', 'ARGUMENT'], '')
call s:words('narvPlayerWord', ['noun[1-4]', 'player', 'here', 'self', '\$text', '\$integer'], '')
call s:words('narvScope', ['\*present', '\*held', '\*here', '\*anywhere'], '')
call s:words('narvFixed', ['objects', 'screen_width', 'screen_depth', 'destination', 'scenery',
      \ 'heavy', 'interpreter', 'random', 'true', 'false', 'null', 'nowhere'], '')

" Declarations and properties, outside the bodies.
call s:leading('narvDeclaration', ['object', 'location'], 'nextgroup=narvLabel skipwhite')
call s:leading('narvDeclaration', ['variable'], 'nextgroup=narvVariableName skipwhite')
call s:leading('narvDeclaration', ['constant'], 'nextgroup=narvConstantName skipwhite')
call s:leading('narvDeclaration', ['synonym', 'filter', 'parameter', 'prefix'], '')
syntax match narvLabel /[^ \t,:#;"]\+/ contained
syntax match narvVariableName /[^ \t,:#;"]\+/ contained
syntax match narvConstantName /[^ \t,:#;"]\+/ contained
syntax region narvGrammar start=/^\s*grammar\%($\|[ \t,:]\)\@=/ end=/$/ oneline
      \ contains=narvGrammarWord,narvScope,narvPlayerWord,narvAction,narvComment
syntax match narvGrammarWord /^\s*\zsgrammar/ contained
syntax match narvAction /\%(^\|[ \t,:]\)\@<=>[^ \t,:#;"]\+/ contained
call s:leading('narvProperty', ['has', 'static', 'player', 'short', 'long'], '')
call s:leading('narvDirection', ['north', 'south', 'east', 'west', 'northeast', 'northwest',
      \ 'southeast', 'southwest', 'up', 'down', 'in', 'out'], '')
call s:leading('narvElement', ['group', 'one', 'two', 'three', 'next', 'previous', 'mass',
      \ 'quantity', 'capacity', 'points', 'counter', 'index', 'status', 'parent'], '')

" Function bodies: from a "{" in the first column to the next "}" in the first column.
syntax cluster narvBodyItems contains=narvString,narvComment,narvCommand,narvBlock,
      \narvOperator,narvMacro,narvElementReference,@narvValues
syntax region narvBody matchgroup=narvBrace start=/^{/ end=/^}/ contains=narvHeader,@narvBodyItems
" A body's lines look like any other: the nearest "{" or "}" in the first column above tells.
syntax sync match narvBodySync grouphere narvBody /^{/me=s
syntax sync match narvBodySync groupthere NONE /^}.*$/
syntax sync maxlines=5000
syntax match narvHeader /\%(^{\)\@<=[^#;]*/ contained
call s:leading('narvCommand', ['write', 'print', 'set', 'ensure', 'move', 'travel', 'look',
      \ 'points', 'proxy', 'override', 'centre', 'right', 'clear', 'more', 'endgame',
      \ 'terminate'], 'contained')
call s:leading('narvCommand', ['execute'], 'contained nextgroup=narvCall skipwhite')
call s:leading('narvBlock', ['if', 'ifstring', 'else', 'endif', 'endall', 'repeat', 'until',
      \ 'loop', 'endloop'], 'contained')
call s:leading('narvBlock', ['break'], 'contained nextgroup=narvCall skipwhite')
" The function that "execute" or "break" runs; "break true" and "break false" are results.
syntax match narvCall /\%(true\|false\)\@![^ \t,:#;"]\+/ contained
call s:words('narvOperator', ['=', '==', '!=', '<>', '>=', '=>', '<=', '=<', '<', '>', '+', '-',
      \ '\*', '\/', '+=', '-=', '\*=', '\/=', 'has', 'hasnt', 'is', 'isnt', 'grandof', '!grandof',
      \ 'contains', '!contains', 'to'], 'contained')
syntax match narvMacro /{[^ \t,:#;"}]*}\=/ contained
syntax match narvElementReference /([^ \t,:#;")]*)\=/ contained

highlight default link narvComment Comment
highlight default link narvString String
highlight default link narvEscape SpecialChar
highlight default link narvMarkup Special
highlight default link narvDeclaration Structure
highlight default link narvLabel Identifier
highlight default link narvVariableName Identifier
highlight default link narvConstantName Constant
highlight default link narvGrammarWord Structure
highlight default link narvAction Function
highlight default link narvProperty StorageClass
highlight default link narvDirection Type
highlight default link narvElement Type
highlight default link narvBrace Delimiter
highlight default link narvHeader Function
highlight default link narvCommand Statement
highlight default link narvBlock Conditional
highlight default link narvCall Function
highlight default link narvOperator Operator
highlight default link narvMacro PreProc
highlight default link narvElementReference Type
highlight default link narvNumber Number
highlight default link narvAttribute Constant
highlight default link narvBuiltin Special
highlight default link narvPlayerWord Identifier
highlight default link narvScope Type
highlight default link narvFixed Boolean

delfunction s:words
delfunction s:leading
let b:current_syntax = 'narv'
let &cpo = s:cpo_save
unlet s:cpo_save
