// Objects stored in an XML element and recreated from it. The element carries
// the name of the object's class meta-information in its attribute
// "metainfo", as the binary envelope names a type; the object writes and reads
// its own content in the same element (IFSSerialisableXml).
//
// Elements are pugixml nodes, passed by value (they are handles); only the
// implementations include pugixml.
#pragma once

#include "foundation/objets/MetaInfo.h"

namespace pugi {
class xml_node;
}

namespace tessaron {

struct IFSSerialisableXml : public virtual IAvecMetaInfoClasse {
  TS_INTERFACE(IFSSerialisableXml, "{23BB7126-8B8B-4CB9-BE79-090D70ECFAD3}");
  virtual void SerialiserDansXml(pugi::xml_node ANoeud) = 0;
  virtual void DeserialiserDepuisXml(pugi::xml_node ANoeud) = 0;
};

class TFSSerialisationXml : public TClasseNonInstanciable {
 public:
  // Sets "metainfo" of ANoeudPere to the object's class meta-information name,
  // then lets the object write its content into ANoeudPere. Nothing for nil.
  // Raises EInvalidCast when the object lacks IAvecMetaInfoClasse or
  // IFSSerialisableXml.
  static void SerialiserDansXml(pugi::xml_node ANoeudPere, IInterface* AObjet);
  // Creates the object named by "metainfo" (nil when the attribute is absent
  // or empty) and lets it read its content from ANoeudPere. Raises
  // EInvalidCast for a name without meta-information, a meta-information
  // without instanciator or an object without IFSSerialisableXml.
  static IPtr<IInterface> DeserialiserDepuisXml(pugi::xml_node ANoeudPere);
};

}  // namespace tessaron
