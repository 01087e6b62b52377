-- The Vim files of editors/vim in headless Neovim: on the fixture sample.narv the syntax file
-- loads without an error, the file type is detected and sample positions get their syntax
-- groups; on a game with a mistake, :make runs narv-check and the quickfix list holds the
-- finding. Run by tests/editors/neovim with the run-time path set.
local failures = {}
local function check(condition, message)
  if not condition then table.insert(failures, message) end
end

local fixture = os.getenv('NARV_EDITOR_TESTS') .. '/sample.narv'
vim.cmd('edit ' .. vim.fn.fnameescape(fixture))
check(vim.bo.filetype == 'narv', 'file type: ' .. vim.bo.filetype)
check(vim.b.current_syntax == 'narv', 'syntax not loaded')
check(vim.v.errmsg == '', 'error: ' .. vim.v.errmsg)

local lines = vim.api.nvim_buf_get_lines(0, 0, -1, false)
-- The innermost syntax group of `word` (the `nth` on the line beginning with `opening`).
local function group_of(opening, word, nth)
  for number, line in ipairs(lines) do
    if line:sub(1, #opening) == opening then
      local column = 0
      for _ = 1, nth or 1 do
        column = line:find(word, column + 1, true)
        if not column then return 'no such word' end
      end
      return vim.fn.synIDattr(vim.fn.synID(number, column, 1), 'name')
    end
  end
  return 'no such line'
end

local cases = {
  {'# Every kind', '#', 'narvComment'},
  {'synonym x', 'synonym', 'narvDeclaration'},
  {'synonym x', '; a second', 'narvComment'},
  {'grammar put', 'grammar', 'narvGrammarWord'},
  {'grammar put', '*held', 'narvScope'},
  {'grammar put', '>put_in', 'narvAction'},
  {'grammar say', '$text', 'narvPlayerWord'},
  {'variable tries', 'tries', 'narvVariableName'},
  {'constant oil', 'oil', 'narvConstantName'},
  {'constant oil', '9', 'narvNumber'},
  {'location hut', 'location', 'narvDeclaration'},
  {'location hut', 'hut', 'narvLabel'},
  {'location hut', 'shack', 'narvString'},
  {'short name', 'short', 'narvProperty'},
  {'north yard', 'north', 'narvDirection'},
  {'has DARK', 'OUTDOORS', 'narvAttribute'},
  {'long "A', '~', 'narvMarkup'},
  {'parent hut', 'parent', 'narvElement'},
  {'{examine', '{', 'narvBrace'},
  {'{examine', 'read', 'narvHeader'},
  {'if lamp', 'if', 'narvBlock'},
  {'if lamp', '(oil)', 'narvElementReference'},
  {'if lamp', '>', 'narvOperator'},
  {'if lamp', 'hasnt', 'narvOperator'},
  {'if lamp', 'BURNING', 'narvAttribute'},
  {'  write "It', 'write', 'narvCommand'},
  {'  write "It', 'It holds', 'narvString'},
  {'  write "It', '# the oil', 'narvComment'},
  {'  write noun1', '{The}', 'narvMacro'},
  {'  write noun1', '<b>', 'narvMarkup'},
  {'execute lamp', 'lamp.light', 'narvCall'},
  {'break true', 'true', 'narvFixed'},
  {'if SCORE', 'SCORE', 'narvBuiltin'},
  {'  break +examine', '+examine', 'narvCall'},
  {'proxy', 'noun1', 'narvPlayerWord'},
  {'}', '}', 'narvBrace'},
}
for _, case in ipairs(cases) do
  local found = group_of(case[1], case[2])
  check(found == case[3], string.format('%q on the line %q: %s, not %s', case[2], case[1], found, case[3]))
end

-- Every fixed word of the interpreter has its group, in a line of the kind it begins.
local words = vim.fn.json_decode(vim.fn.system({os.getenv('NARV_LSP'), '--words'}))
local kinds = {
  {'commands', function(word) return {'{f', word, '}'} end, 2, 'narvCommand'},
  {'blocks', function(word) return {'{f', word, '}'} end, 2, 'narvBlock'},
  {'attributes', function(word) return {'{f', 'ensure lamp has ' .. word, '}'} end, 2, 'narvAttribute'},
  {'directions', function(word) return {word .. ' hut'} end, 1, 'narvDirection'},
  {'elements', function(word) return {word .. ' 1'} end, 1, 'narvElement'},
  {'keywords', function(word) return {word .. ' x'} end, 1, nil},
}
for _, kind in ipairs(kinds) do
  local name, lines_of, row, group = kind[1], kind[2], kind[3], kind[4]
  check(#(words[name] or {}) > 0, 'narv-lsp --words names no ' .. name)
  for _, word in ipairs(words[name] or {}) do
    -- A buffer of its own for each line: the syntax is worked out afresh for it.
    local text = lines_of(word)
    vim.api.nvim_set_current_buf(vim.api.nvim_create_buf(false, true))
    vim.api.nvim_buf_set_lines(0, 0, -1, false, text)
    vim.bo.filetype = 'narv'
    local column = text[row]:find(word, 1, true)
    local found = vim.fn.synIDattr(vim.fn.synID(row, column, 1), 'name')
    local wanted = group or ({narvDeclaration = true, narvProperty = true, narvGrammarWord = true})[found] and found
    check(found == wanted, string.format('%s: %q is %q, not %s (line %q, column %d)', name, word, found, group or 'a keyword', text[row], column))
  end
end

-- :make with the compiler the file type sets.
vim.cmd('edit ' .. vim.fn.fnameescape(os.getenv('NARV_GAME')))
check(vim.bo.makeprg:find('narv-check', 1, true), 'makeprg: ' .. vim.bo.makeprg)
vim.cmd('silent make')
local listed = vim.fn.getqflist()
local valid = vim.tbl_filter(function(entry) return entry.valid == 1 end, listed)
if check(#valid == 1, 'quickfix: ' .. vim.inspect(listed)) then
  local mistake = vim.fn.search('^has IGNITBLE$', 'n')
  check(valid[1].lnum == mistake and valid[1].type == 'e', 'quickfix entry: ' .. vim.inspect(valid[1]))
  check(valid[1].text:find('unknown attribute "IGNITBLE"', 1, true), 'quickfix text: ' .. valid[1].text)
  check(vim.fn.bufname(valid[1].bufnr) == os.getenv('NARV_GAME'), 'quickfix file: ' .. vim.fn.bufname(valid[1].bufnr))
end

if #failures > 0 then
  io.stderr:write(table.concat(failures, '\n') .. '\n')
  vim.cmd('cquit 1')
end
io.stdout:write(#cases .. ' positions have their syntax groups, and :make lists the finding\n')
vim.cmd('qall!')
