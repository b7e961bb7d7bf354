// A binding: its style, transport and operations by name.
function WS_Binding(aNom, aStyle, aTransport) {
  this.nom = aNom;
  this.style = aStyle || WS_Enumeres.Style.Rpc;
  this.transport = aTransport || WS_Enumeres.TransportHttp;
  this.operations = {};
}

WS_Binding.prototype.ajouterOperation = function (aOperation) {
  this.operations[aOperation.nom] = aOperation;
  return this;
};

WS_Binding.prototype.operation = function (aNom) {
  return Object.prototype.hasOwnProperty.call(this.operations, aNom) ? this.operations[aNom] : null;
};
