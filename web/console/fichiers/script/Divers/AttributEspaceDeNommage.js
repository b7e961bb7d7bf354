// The declaration of a namespace: xmlns:prefix="uri".
function AttributEspaceDeNommage(aEspace) {
  AttributXML.call(this, new NomQualifie("xmlns", aEspace.prefixe), aEspace.uri);
  this.espace = aEspace;
}

MethodesObjet.heriter(AttributEspaceDeNommage, AttributXML);
