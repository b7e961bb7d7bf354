// An array whose items have a type of their own ("xsd:string", a described
// type's name): written as a SOAP-encoded array of that type even where no
// description says it.
function TableauDElements(aTypeElements, aElements) {
  this.typeElements = aTypeElements;
  this.elements = aElements ? aElements.slice(0) : [];
}

TableauDElements.prototype.ajouter = function (aElement) {
  this.elements.push(aElement);
  return this;
};
