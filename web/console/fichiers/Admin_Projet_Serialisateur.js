// The serialisation of the console's project: the administration services'
// serialiser over their description, and what the description says of the
// faults (which detail types are the services' remotable exceptions).
var Admin_Projet_Serialisateur = {
  serialisateur: function () {
    return new WS_Serialisateur(Description_WS.obtenir());
  },
  // True for the type name of one of the services' remotable exceptions.
  estException: function (aNomType) {
    return MethodesTableau.contient(Description_WS.obtenir().exceptions, aNomType);
  }
};
