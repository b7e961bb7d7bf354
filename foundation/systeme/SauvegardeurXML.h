// The XML form of a property tree: one child element per entry, named after
// the value's kind ("Integer", "Cardinal", "Int64", "Extended", "String",
// "Boolean", "Proprietes", "Set", "Blob", "TDateTime"), its name in attribute
// "nom", its value in attribute "val" (numbers, booleans "-1"/"0") or in the
// element's text (texts, sets and blobs in hexadecimal, nested trees as child
// elements). The options files are written and read this way.
#pragma once

#include "foundation/serialisation/Proprietes.h"
#include "foundation/systeme/XMLUtils.h"

namespace tessaron {

class TSauvegardeurXML : public TSauvegardeur {
 public:
  explicit TSauvegardeurXML(TNoeudXML ANode) : FNode(ANode) {}
  // Empties AProps, then reads every child element of the node in document
  // order. Raises EExceptionSauvegardeurXML "Tag de type inconnu : %s" for an
  // unknown element, EConvertError for a value that does not convert, and the
  // duplicate error for a name met twice at one level; AProps then holds what
  // was read before the fault. Returns 0.
  int32_t Lire(TProprietes& AProps) override;
  // Appends one element per entry to the node, each level in sorted order.
  void Ecrire(const TProprietes& AProps) override;
  void Rewind() override {}

  static void EcrireXML(const TProprietes& AProps, TNoeudXML ANode);
  static void LireXML(TProprietes& AProps, TNoeudXML ANode);
  static int32_t MettreAJourXML(TProprietes& AReference, TNoeudXML ANode, TProprietes* AInconnues);

 private:
  TNoeudXML FNode;
};

}  // namespace tessaron
