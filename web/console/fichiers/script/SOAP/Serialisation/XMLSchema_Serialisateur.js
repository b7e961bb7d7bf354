// Values written and read in the SOAP encoding (section 5) with XML Schema
// types, after a WS_Description:
// - a simple type "xsd:x": the text with xsi:type="xsd:x" (numbers read
//   back as numbers, booleans as booleans, dateTime as a Date);
// - a record: its fields in the description's order, xsi:type in the
//   description's type namespace; read back as a plain object;
// - an enumeration: the value's name;
// - an array: xsi:type="SOAP-ENC:Array" with SOAP-ENC:arrayType="T[n]" and
//   one "item" per element; read back as a JS array.
// Reading honours href="#id" multi-references (missing and cyclic ones
// refused), xsi:nil and the xsi:type of the answer over the description's.
function XMLSchema_Serialisateur(aDescription) {
  this.description = aDescription || null;
  this.prefixeTypes = "NS2";
}

XMLSchema_Serialisateur.TYPES_NOMBRES = [
  "int", "integer", "long", "short", "byte", "unsignedInt", "unsignedShort", "unsignedLong", "unsignedByte",
  "double", "float", "decimal"
];

XMLSchema_Serialisateur.prototype.espaceTypes = function () {
  return new EspaceDeNommage(this.prefixeTypes, this.description ? this.description.espaceTypes : "");
};

XMLSchema_Serialisateur.prototype.typeDecrit = function (aNom) {
  return this.description && aNom ? this.description.type(aNom) : null;
};

// The type a value gets when nothing describes it.
XMLSchema_Serialisateur.prototype.typeDeduit = function (aValeur) {
  if (aValeur instanceof TableauDElements) {
    return null;
  }
  if (typeof aValeur === "boolean") {
    return "xsd:boolean";
  }
  if (typeof aValeur === "number") {
    return Math.floor(aValeur) === aValeur && Math.abs(aValeur) < 2147483648 ? "xsd:int" : "xsd:double";
  }
  if (aValeur instanceof Date) {
    return "xsd:dateTime";
  }
  return "xsd:string";
};

XMLSchema_Serialisateur.prototype.nomTypeQualifie = function (aType) {
  if (!aType) {
    return "xsd:string";
  }
  return aType.indexOf("xsd:") === 0 ? aType : this.prefixeTypes + ":" + aType;
};

XMLSchema_Serialisateur.prototype.texteSimple = function (aValeur, aType) {
  if (aValeur instanceof Date) {
    return aValeur.toISOString();
  }
  if (aType === "xsd:boolean") {
    return aValeur === true || aValeur === "true" || aValeur === 1 || aValeur === "1" ? "true" : "false";
  }
  return String(aValeur);
};

// The XML of one value under the element aNom.
XMLSchema_Serialisateur.prototype.ecrire = function (aNom, aValeur, aType) {
  var XSI = EspaceDeNommage.XSI;
  var lElement = new ElementSOAP(aNom);
  if (aValeur === undefined || aValeur === null) {
    return lElement.ajouterAttribut(new AttributXML(XSI.nom("nil"), "true")).versXml();
  }
  var lType = aType || this.typeDeduit(aValeur);
  var lDecrit = this.typeDecrit(lType);
  if (aValeur instanceof TableauDElements || MethodesObjet.estTableau(aValeur) ||
      (lDecrit && lDecrit.genre === WS_Enumeres.GenreType.Tableau)) {
    return this.ecrireTableau(aNom, aValeur, lDecrit);
  }
  if (lDecrit && lDecrit.genre === WS_Enumeres.GenreType.Record) {
    lElement.ajouterAttribut(new AttributXML(XSI.nom("type"), this.nomTypeQualifie(lType)));
    var i;
    for (i = 0; i < lDecrit.champs.length; i++) {
      var lChamp = lDecrit.champs[i];
      if (aValeur[lChamp.nom] !== undefined) {
        lElement.ajouterEnfant(this.ecrire(lChamp.nom, aValeur[lChamp.nom], lChamp.type));
      }
    }
    return lElement.versXml();
  }
  if (lDecrit && lDecrit.genre === WS_Enumeres.GenreType.Enumeration) {
    if (!MethodesTableau.contient(lDecrit.valeurs, String(aValeur))) {
      throw new Exception(MessagesUnite.texte("valeurInvalide", aNom, aValeur));
    }
  } else if (MethodesObjet.estObjet(aValeur) && !(aValeur instanceof Date)) {
    // A record that no description names: its properties as they come.
    if (aType) {
      lElement.ajouterAttribut(new AttributXML(XSI.nom("type"), this.nomTypeQualifie(aType)));
    }
    var lCle;
    for (lCle in aValeur) {
      if (Object.prototype.hasOwnProperty.call(aValeur, lCle)) {
        lElement.ajouterEnfant(this.ecrire(lCle, aValeur[lCle]));
      }
    }
    return lElement.versXml();
  }
  lElement.ajouterAttribut(new AttributXML(XSI.nom("type"), this.nomTypeQualifie(lType)));
  lElement.ajouterEnfant(XML.echapper(this.texteSimple(aValeur, lType)));
  return lElement.versXml();
};

XMLSchema_Serialisateur.prototype.ecrireTableau = function (aNom, aValeur, aDecrit) {
  var lElements = aValeur instanceof TableauDElements ? aValeur.elements : MethodesTableau.enTableau(aValeur);
  var lTypeElements = aValeur instanceof TableauDElements ? aValeur.typeElements
    : aDecrit ? aDecrit.elements
    : lElements.length > 0 ? this.typeDeduit(lElements[0]) : "xsd:string";
  var lElement = new ElementSOAP(aNom)
    .ajouterAttribut(new AttributXML(EspaceDeNommage.XSI.nom("type"), EspaceDeNommage.SOAP_ENC.nom("Array")))
    .ajouterAttribut(new AttributXML(EspaceDeNommage.SOAP_ENC.nom("arrayType"),
                                     this.nomTypeQualifie(lTypeElements) + "[" + lElements.length + "]"));
  var i;
  for (i = 0; i < lElements.length; i++) {
    lElement.ajouterEnfant(this.ecrire("item", lElements[i], lTypeElements));
  }
  if (lElements.length === 0) {
    lElement.ajouterEnfant("");
  }
  return lElement.versXml();
};

// Reading: one reader per answer, which knows the document's ids.
XMLSchema_Serialisateur.prototype.lecteur = function (aDocument) {
  var lIds = {};
  var lTous = aDocument.getElementsByTagName("*");
  var i;
  for (i = 0; i < lTous.length; i++) {
    if (lTous[i].hasAttribute("id")) {
      lIds[lTous[i].getAttribute("id")] = lTous[i];
    }
  }
  var lSerialisateur = this;
  var lEnCours = [];
  return function lire(aNoeud, aTypeAttendu) {
    return lSerialisateur.lire(aNoeud, aTypeAttendu, lIds, lEnCours, lire);
  };
};

XMLSchema_Serialisateur.prototype.lire = function (aNoeud, aTypeAttendu, aIds, aEnCours, aLire) {
  var XSI = EspaceDeNommage.XSI.uri;
  var lReference = aNoeud.getAttribute("href");
  if (lReference) {
    if (lReference.charAt(0) !== "#" || !Object.prototype.hasOwnProperty.call(aIds, lReference.substring(1))) {
      throw new Exception(MessagesUnite.texte("referenceAbsente", lReference));
    }
    var lCible = aIds[lReference.substring(1)];
    if (MethodesTableau.contient(aEnCours, lCible)) {
      throw new Exception(MessagesUnite.texte("referenceEnCycle", lReference));
    }
    aEnCours.push(lCible);
    try {
      return aLire(lCible, aTypeAttendu);
    } finally {
      aEnCours.pop();
    }
  }
  var lNil = XML.attribut(aNoeud, XSI, "nil");
  if (lNil === "true" || lNil === "1") {
    return null;
  }
  var lType = aTypeAttendu || null;
  var lTableau = false;
  var lTypeXsi = XML.attribut(aNoeud, XSI, "type");
  if (lTypeXsi) {
    var lNom = NomQualifie.lire(lTypeXsi);
    var lEspace = XML.espaceDuPrefixe(aNoeud, lNom.prefixe);
    if (lEspace === EspaceDeNommage.SOAP_ENC.uri && lNom.local === "Array") {
      lTableau = true;
    } else if (lEspace === EspaceDeNommage.XSD.uri) {
      lType = "xsd:" + lNom.local;
    } else {
      lType = lNom.local;
    }
  }
  var lArrayType = XML.attribut(aNoeud, EspaceDeNommage.SOAP_ENC.uri, "arrayType");
  var lDecrit = this.typeDecrit(lType);
  if (lTableau || lArrayType || (lDecrit && lDecrit.genre === WS_Enumeres.GenreType.Tableau)) {
    var lTypeElements = lDecrit && lDecrit.genre === WS_Enumeres.GenreType.Tableau ? lDecrit.elements : null;
    if (lArrayType) {
      var lNomElements = NomQualifie.lire(lArrayType.substring(0, lArrayType.lastIndexOf("[")));
      lTypeElements = XML.espaceDuPrefixe(aNoeud, lNomElements.prefixe) === EspaceDeNommage.XSD.uri
        ? "xsd:" + lNomElements.local : lNomElements.local;
    }
    return MethodesTableau.transformer(XML.enfantsElements(aNoeud), function (aItem) {
      return aLire(aItem, lTypeElements);
    });
  }
  var lEnfants = XML.enfantsElements(aNoeud);
  if ((lDecrit && lDecrit.genre === WS_Enumeres.GenreType.Record) || lEnfants.length > 0) {
    var lObjet = {};
    var i;
    if (lDecrit && lDecrit.champs) {
      // Every described field is there, null when the answer leaves it out.
      for (i = 0; i < lDecrit.champs.length; i++) {
        lObjet[lDecrit.champs[i].nom] = null;
      }
    }
    for (i = 0; i < lEnfants.length; i++) {
      var lNomChamp = XML.nomLocal(lEnfants[i]);
      var lChamp = lDecrit && lDecrit.champs ? MethodesTableau.trouver(lDecrit.champs, function (aChamp) {
        return aChamp.nom === lNomChamp;
      }) : null;
      lObjet[lNomChamp] = aLire(lEnfants[i], lChamp ? lChamp.type : null);
    }
    return lObjet;
  }
  return this.valeurSimple(XML.texte(aNoeud), lType);
};

XMLSchema_Serialisateur.prototype.valeurSimple = function (aTexte, aType) {
  var lLocal = aType && aType.indexOf("xsd:") === 0 ? aType.substring(4) : null;
  if (lLocal === null) {
    return aTexte;
  }
  if (MethodesTableau.contient(XMLSchema_Serialisateur.TYPES_NOMBRES, lLocal)) {
    return aTexte === "" ? null : Number(aTexte);
  }
  if (lLocal === "boolean") {
    return aTexte === "true" || aTexte === "1";
  }
  if (lLocal === "dateTime") {
    var lDate = new Date(aTexte);
    return isNaN(lDate.getTime()) ? aTexte : lDate;
  }
  return aTexte;
};
