// Accessibility attributes of the page objects.
function ObjetWai() {}

ObjetWai.prototype.role = function (aRole, aLibelle) {
  var r = {role: aRole};
  if (aLibelle) {
    r["aria-label"] = aLibelle;
  }
  return r;
};

// Adds the attributes of aWai to aAttributs and answers aAttributs.
ObjetWai.prototype.ajouter = function (aAttributs, aWai) {
  for (var LNom in aWai) {
    if (Object.prototype.hasOwnProperty.call(aWai, LNom)) {
      aAttributs[LNom] = aWai[LNom];
    }
  }
  return aAttributs;
};

var GWai = new ObjetWai();
