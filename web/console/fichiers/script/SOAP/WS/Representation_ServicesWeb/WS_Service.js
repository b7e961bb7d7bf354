// A service: its name and ports by short name.
function WS_Service(aNom) {
  this.nom = aNom;
  this.ports = {};
}

WS_Service.prototype.ajouterPort = function (aPort) {
  this.ports[aPort.nomCourt] = aPort;
  return this;
};

WS_Service.prototype.port = function (aNomCourt) {
  return Object.prototype.hasOwnProperty.call(this.ports, aNomCourt) ? this.ports[aNomCourt] : null;
};
