// A port: its name ("Port" + short name), short name (the last segment of
// its address), interface, namespace and binding.
function WS_Port(aNomCourt, aInterface, aEspace, aBinding) {
  this.nom = "Port" + aNomCourt;
  this.nomCourt = aNomCourt;
  this.interfaceWS = aInterface;
  this.espace = aEspace;
  this.binding = aBinding;
}

// The address of the port under the service's root ("…/" + short name).
WS_Port.prototype.adresse = function (aRacine) {
  var lRacine = String(aRacine || "");
  return (lRacine && lRacine.charAt(lRacine.length - 1) !== "/" ? lRacine + "/" : lRacine) + this.nomCourt;
};
