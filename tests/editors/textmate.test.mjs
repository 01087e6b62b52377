// The TextMate grammar of editors/vscode tokenises the bundled games and a fixture the way an
// editor that reads the grammar (here vscode-textmate with vscode-oniguruma) would show them.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync, readdirSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);
const textmate = require('vscode-textmate');
const oniguruma = require('vscode-oniguruma');

const here = dirname(fileURLToPath(import.meta.url));
const root = join(here, '..', '..');
const server = process.env.NARV_LSP;
const grammarPath = join(root, 'editors', 'vscode', 'syntaxes', 'narv.tmLanguage.json');

async function loadGrammar() {
  const wasm = readFileSync(require.resolve('vscode-oniguruma/release/onig.wasm')).buffer;
  await oniguruma.loadWASM(wasm);
  const registry = new textmate.Registry({
    onigLib: Promise.resolve({
      createOnigScanner: (patterns) => new oniguruma.OnigScanner(patterns),
      createOnigString: (text) => new oniguruma.OnigString(text),
    }),
    loadGrammar: async (scope) =>
      scope === 'source.narv' ? textmate.parseRawGrammar(readFileSync(grammarPath, 'utf8'), grammarPath) : null,
  });
  return registry.loadGrammar('source.narv');
}

const grammar = await loadGrammar();

// Each line's tokens as [text, innermost scope] pairs, the plain tokens left out.
function tokenise(text) {
  let stack = textmate.INITIAL;
  return text.split('\n').map((line) => {
    const result = grammar.tokenizeLine(line, stack);
    stack = result.ruleStack;
    return result.tokens
      .map((token) => [line.slice(token.startIndex, token.endIndex), token.scopes.slice(1)])
      .filter(([word, scopes]) => word.trim() !== '' && scopes.length > 0);
  });
}

// The scopes a word gets, each innermost, in a line of its own.
function scopesOf(lines, word) {
  return lines.flat().filter(([text]) => text === word).map(([, scopes]) => scopes.at(-1));
}

test('the fixture is tokenised exactly as expected', () => {
  const lines = tokenise(readFileSync(join(here, 'sample.narv'), 'utf8'));
  const shown = lines
    .map((tokens, index) => tokens.map(([text, scopes]) => `${index + 1} ${JSON.stringify(text)} ${scopes.join(' ')}`))
    .flat()
    .join('\n') + '\n';
  assert.equal(shown, readFileSync(join(here, 'sample.scopes'), 'utf8'));
});

test('the bundled games: headers, comments, declarations and bodies', () => {
  const games = readdirSync(join(root, 'games')).filter((name) => name.endsWith('.narv'));
  assert.ok(games.length >= 2);
  for (const name of games) {
    const text = readFileSync(join(root, 'games', name), 'utf8');
    const lines = text.split('\n');
    const tokens = tokenise(text);
    let inBody = false;
    lines.forEach((line, index) => {
      const where = `${name}:${index + 1}: ${line}`;
      const first = tokens[index][0];
      if (line.startsWith('{')) {
        inBody = true;
        assert.equal(tokens[index][1][1].at(-1), 'entity.name.function.narv', where);
      } else if (line.startsWith('}')) {
        inBody = false;
        assert.equal(first[1].at(-1), 'punctuation.section.function.end.narv', where);
      } else if (/^\s*#/.test(line)) {
        assert.equal(first[1].at(-1), 'comment.line.narv', where);
      } else if (!inBody && /^(object|location|variable|constant|synonym|filter|grammar)\s/.test(line)) {
        assert.equal(first[1].at(-1), 'storage.type.narv', where);
      }
      // Every line of a body stays in the function's scope.
      if (inBody && first) assert.equal(first[1][0], 'meta.function.narv', where);
    });
    assert.equal(inBody, false, `${name}: a body left open`);
  }
});

test('every fixed word of the interpreter has its colour', () => {
  assert.ok(server, 'NARV_LSP names the narv-lsp to ask for the words');
  const words = JSON.parse(execFileSync(server, ['--words'], { encoding: 'utf8' }));
  const body = (lines) => '{f\n' + lines.join('\n') + '\n}\n';
  const expect = [
    ['commands', (word) => body([word]), 'keyword.other.command.narv'],
    ['blocks', (word) => body([word]), 'keyword.control.narv'],
    ['attributes', (word) => body([`ensure lamp has ${word}`]), 'constant.language.attribute.narv'],
    ['directions', (word) => `${word} hut\n`, 'keyword.other.direction.narv'],
    ['elements', (word) => `${word} 1\n`, 'keyword.other.element.narv'],
  ];
  for (const [kind, line, scope] of expect) {
    for (const word of words[kind]) assert.deepEqual(scopesOf(tokenise(line(word)), word), [scope], `${kind}: ${word}`);
  }
  for (const word of words.keywords) {
    const scopes = scopesOf(tokenise(`${word} x\n`), word);
    assert.ok(['storage.type.narv', 'keyword.other.property.narv'].includes(scopes[0]), `keyword: ${word}`);
  }
});
