// The library's exception: a message, an optional code and the cause.
function Exception(aMessage, aCode, aCause) {
  this.name = "Exception";
  this.message = String(aMessage || "");
  this.code = aCode === undefined ? null : aCode;
  this.cause = aCause || null;
  this.stack = new Error(this.message).stack;
}

Exception.prototype = Object.create(Error.prototype);
Exception.prototype.constructor = Exception;

Exception.prototype.toString = function () {
  return this.name + ": " + this.message;
};
