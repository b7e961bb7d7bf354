// A description of web services: the namespace of its types, its types by
// name ({genre, champs | valeurs | elements}) and its service. Built from
// the data that script\SOAP\WS\Description_ServicesWeb.js holds.
function WS_Description(aEspaceTypes, aTypes, aService, aExceptions) {
  this.espaceTypes = aEspaceTypes;
  this.types = aTypes || {};
  this.service = aService;
  this.exceptions = aExceptions || [];
}

WS_Description.prototype.type = function (aNom) {
  return Object.prototype.hasOwnProperty.call(this.types, aNom) ? this.types[aNom] : null;
};

WS_Description.prototype.port = function (aNomCourt) {
  return this.service ? this.service.port(aNomCourt) : null;
};

// From {service, espaceTypes, ports: {court: {interface, espace, operations:
// {nom: {parametres: [{nom, type}], resultat}}}}, types, exceptions}.
WS_Description.depuisDonnees = function (aDonnees) {
  var lService = new WS_Service(aDonnees.service);
  var lNomPort;
  var lNomOperation;
  for (lNomPort in aDonnees.ports) {
    if (!Object.prototype.hasOwnProperty.call(aDonnees.ports, lNomPort)) {
      continue;
    }
    var lDonneesPort = aDonnees.ports[lNomPort];
    var lBinding = new WS_Binding("Binding" + lNomPort, WS_Enumeres.Style.Rpc, WS_Enumeres.TransportHttp);
    for (lNomOperation in lDonneesPort.operations) {
      if (!Object.prototype.hasOwnProperty.call(lDonneesPort.operations, lNomOperation)) {
        continue;
      }
      var lOp = lDonneesPort.operations[lNomOperation];
      lBinding.ajouterOperation(new WS_Operation(
        lNomOperation,
        new WS_Message("Requete" + lNomOperation, lOp.parametres),
        new WS_Message("Reponse" + lNomOperation, lOp.resultat ? [{nom: "return", type: lOp.resultat}] : []),
        lDonneesPort.espace + "#" + lNomOperation,
        new WS_Corps(WS_Enumeres.Utilisation.Encodee, lDonneesPort.espace)
      ));
    }
    lService.ajouterPort(new WS_Port(lNomPort, lDonneesPort["interface"], lDonneesPort.espace, lBinding));
  }
  return new WS_Description(aDonnees.espaceTypes, aDonnees.types, lService, aDonnees.exceptions);
};
