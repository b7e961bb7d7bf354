function ObjetMessageInformatif(aTexte) {
  this.texte = aTexte;
}
