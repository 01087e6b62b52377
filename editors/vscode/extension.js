// extension.js: starts narv-lsp for NARV games and hands it the editor's documents.
const vscode = require('vscode');
const { LanguageClient } = require('vscode-languageclient/node');

let client;

function activate(context) {
  const command = vscode.workspace.getConfiguration('narv').get('server.path', 'narv-lsp');
  client = new LanguageClient('narv', 'NARV', { command, args: [] }, {
    documentSelector: [{ language: 'narv' }],
  });
  context.subscriptions.push(client);
  return client.start();
}

function deactivate() {
  return client ? client.stop() : undefined;
}

module.exports = { activate, deactivate };
