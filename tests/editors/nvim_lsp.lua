-- Neovim's own LSP client started on narv-lsp, as an author would use it: open a game with a
-- mistake, receive its diagnostic, jump to a definition, read a hover, ask for completion,
-- mend the mistake and see the diagnostic go. Run by tests/editors/neovim; every wait is
-- for an event, with a bound only so that a broken server cannot hold the test forever.
local patience = 120000
local failures = {}
local function check(condition, message)
  if not condition then table.insert(failures, message) end
  return condition
end
local function finish()
  if #failures > 0 then
    io.stderr:write(table.concat(failures, '\n') .. '\n')
    vim.cmd('cquit 1')
  end
  io.stdout:write('the Neovim client: diagnostics, definition, hover, completion and the mend\n')
  vim.cmd('qall!')
end

local game = os.getenv('NARV_GAME')
vim.cmd('edit ' .. vim.fn.fnameescape(game))
check(vim.bo.filetype == 'narv', 'file type: ' .. vim.bo.filetype)
local buffer = vim.api.nvim_get_current_buf()
local client_id = vim.lsp.start_client({
  name = 'narv-lsp',
  cmd = {os.getenv('NARV_LSP')},
  root_dir = vim.fn.fnamemodify(game, ':h'),
})
check(client_id, 'the client did not start')
vim.lsp.buf_attach_client(buffer, client_id)

local lines = vim.api.nvim_buf_get_lines(buffer, 0, -1, false)
local function line_of(opening)
  for number, line in ipairs(lines) do
    if line:sub(1, #opening) == opening then return number end
  end
  error('no line ' .. opening)
end

-- 1. The diagnostic of the misspelt attribute arrives, on its line.
local mistake = line_of('has IGNITBLE')
vim.wait(patience, function() return #vim.diagnostic.get(buffer) > 0 end, 50)
local found = vim.diagnostic.get(buffer)
if check(#found == 1, 'diagnostics: ' .. vim.inspect(found)) then
  check(found[1].lnum == mistake - 1, 'diagnostic line ' .. found[1].lnum)
  check(found[1].severity == vim.diagnostic.severity.ERROR, 'severity ' .. tostring(found[1].severity))
  check(found[1].message:find('unknown attribute "IGNITBLE"', 1, true), 'message ' .. found[1].message)
end

-- 2. Go to definition from a use of the lantern jumps to its declaration.
local use = line_of('  ensure lantern')
vim.api.nvim_win_set_cursor(0, {use, #'  ensure l'})
vim.lsp.buf.definition()
local declaration = line_of('object lantern')
check(vim.wait(patience, function() return vim.api.nvim_win_get_cursor(0)[1] == declaration end, 50),
      'the jump went to line ' .. vim.api.nvim_win_get_cursor(0)[1])
check(vim.api.nvim_win_get_cursor(0)[2] == #'object ', 'the jump went to column ' .. vim.api.nvim_win_get_cursor(0)[2])

-- 3. Hover over the variable shows its declared value in a floating window.
vim.api.nvim_win_set_cursor(0, {line_of('  set lit_count'), #'  set l'})
vim.lsp.buf.hover()
local shown = nil
vim.wait(patience, function()
  for _, window in ipairs(vim.api.nvim_list_wins()) do
    if vim.api.nvim_win_get_config(window).relative ~= '' then
      shown = table.concat(vim.api.nvim_buf_get_lines(vim.api.nvim_win_get_buf(window), 0, -1, false), '\n')
      return true
    end
  end
  return false
end, 50)
check(shown and shown:find('lit_count', 1, true) and shown:find('starts at 2', 1, true), 'hover: ' .. tostring(shown))
vim.api.nvim_set_current_win(vim.fn.win_getid(1))

-- 4. Completion at the start of a body line offers the commands.
local body = line_of('  ensure lantern')
local answers = vim.lsp.buf_request_sync(buffer, 'textDocument/completion', {
  textDocument = {uri = vim.uri_from_bufnr(buffer)}, position = {line = body - 1, character = 2}}, patience)
local labels = {}
for _, answer in pairs(answers or {}) do
  local items = answer.result and (answer.result.items or answer.result) or {}
  for _, item in ipairs(items) do labels[item.label] = true end
end
for _, word in ipairs({'write', 'ensure', 'move', 'if', 'endif'}) do
  check(labels[word], 'completion lacks ' .. word)
end

-- 5. Mend the word in the buffer, unsaved: Neovim sends the change and the diagnostic goes.
vim.api.nvim_buf_set_lines(buffer, mistake - 1, mistake, false, {'has IGNITABLE'})
check(vim.wait(patience, function() return #vim.diagnostic.get(buffer) == 0 end, 50),
      'the diagnostic stayed: ' .. vim.inspect(vim.diagnostic.get(buffer)))

vim.lsp.stop_client(client_id)
finish()
