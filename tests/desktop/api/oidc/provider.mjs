// An OpenID Connect provider for the single-sign-on tests, on 127.0.0.1 only. Usage:
//   node provider.mjs CLIENT_ID REDIRECT_URI [ACCESS_TOKEN_TTL_SECONDS]
// It prints "listening http://127.0.0.1:PORT" once ready. Logins need no form: every interaction is finished at
// once for the account "sso-test-user" with a grant of the scopes asked for, so a browser or an HTTP client
// that follows redirects and keeps cookies ends on the client's redirect with a code.
import http from 'node:http';
import Provider from 'oidc-provider';

const [clientId, redirectUri, ttlText] = process.argv.slice(2);
const accessTokenTtl = Number(ttlText || 3600);
const accountId = 'sso-test-user';

const configuration = {
  clients: [{
    client_id: clientId,
    application_type: 'native',
    token_endpoint_auth_method: 'none',
    grant_types: ['authorization_code', 'refresh_token'],
    response_types: ['code'],
    redirect_uris: [redirectUri],
  }],
  pkce: { required: () => true },
  scopes: ['openid', 'profile', 'offline_access'],
  cookies: { keys: ['vrax-desktop-test-cookie-key'] },
  ttl: { AccessToken: accessTokenTtl, IdToken: accessTokenTtl },
  findAccount: async (ctx, id) => ({ accountId: id, claims: async () => ({ sub: id }) }),
  issueRefreshToken: async (ctx, client) => client.grantTypeAllowed('refresh_token'),
  features: { devInteractions: { enabled: false } },
};

const server = http.createServer();
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const { port } = server.address();
const provider = new Provider(`http://127.0.0.1:${port}`, configuration);
provider.use(async (ctx, next) => {
  if (!/^\/interaction\/[^/]+$/.test(ctx.path)) return next();
  const details = await provider.interactionDetails(ctx.req, ctx.res);
  const grant = new provider.Grant({ accountId, clientId: details.params.client_id });
  grant.addOIDCScope(details.params.scope || 'openid');
  const grantId = await grant.save();
  const returnTo = await provider.interactionResult(ctx.req, ctx.res, { login: { accountId }, consent: { grantId } });
  ctx.redirect(returnTo);
});
server.on('request', provider.callback());
console.log(`listening http://127.0.0.1:${port}`);
process.stdin.on('end', () => process.exit(0));
process.stdin.resume();
