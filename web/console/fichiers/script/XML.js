// Reading and writing XML: escaping of texts, parsing with the browser's
// DOMParser, access to elements by namespace and local name.
var XML = {
  // Text made safe inside an element or a double-quoted attribute.
  echapper: function (aTexte) {
    return String(aTexte === undefined || aTexte === null ? "" : aTexte)
      .split("&").join("&amp;")
      .split("<").join("&lt;")
      .split(">").join("&gt;")
      .split('"').join("&quot;")
      .split("'").join("&#39;")
      .split(String.fromCharCode(13)).join("&#13;");
  },

  // The document of a text; raises Exception when it is not well-formed XML.
  analyser: function (aTexte) {
    var lDocument = null;
    try {
      lDocument = new DOMParser().parseFromString(String(aTexte || ""), "application/xml");
    } catch (e) {
      throw new Exception(MessagesUnite.texte("reponseIllisible"), null, e);
    }
    if (!lDocument || !lDocument.documentElement ||
        lDocument.getElementsByTagName("parsererror").length > 0) {
      throw new Exception(MessagesUnite.texte("reponseIllisible"));
    }
    return lDocument;
  },

  nomLocal: function (aNoeud) {
    return aNoeud.localName || String(aNoeud.nodeName).split(":").pop();
  },

  espace: function (aNoeud) {
    return aNoeud.namespaceURI || "";
  },

  enfantsElements: function (aNoeud) {
    var lResultat = [];
    var lEnfant = aNoeud ? aNoeud.firstChild : null;
    while (lEnfant) {
      if (lEnfant.nodeType === 1) {
        lResultat.push(lEnfant);
      }
      lEnfant = lEnfant.nextSibling;
    }
    return lResultat;
  },

  // The first child element of that local name (and namespace when given).
  enfant: function (aNoeud, aLocal, aUri) {
    return MethodesTableau.trouver(XML.enfantsElements(aNoeud), function (aEnfant) {
      return XML.nomLocal(aEnfant) === aLocal && (aUri === undefined || XML.espace(aEnfant) === aUri);
    }) || null;
  },

  attribut: function (aNoeud, aUri, aLocal) {
    if (!aNoeud || !aNoeud.getAttributeNS) {
      return null;
    }
    return aNoeud.hasAttributeNS(aUri, aLocal) ? aNoeud.getAttributeNS(aUri, aLocal) : null;
  },

  texte: function (aNoeud) {
    return aNoeud ? aNoeud.textContent || "" : "";
  },

  // The namespace of a prefix as seen from a node (for xsi:type values).
  espaceDuPrefixe: function (aNoeud, aPrefixe) {
    return aNoeud.lookupNamespaceURI(aPrefixe || null) || "";
  }
};
