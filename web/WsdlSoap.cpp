/*
 * Builds a WSDL 1.1 document as one UTF-8 string from port, operation and type descriptions.
 * EcrireWsdl works in two passes: it first gathers the named types reachable from the operations
 * and the extra types, raising EInvalidOperation on a name clash, then writes the sections in
 * order. The sections refer to one another only by names built from the same descriptions
 * (message, portType, binding, port), so a prefix changed in one must be changed in the others.
 * Nothing is kept between calls.
 */
#include "web/WsdlSoap.h"

#include <map>
#include <set>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/FluxTexte.h"

namespace tessaron {

namespace {

// Accumulates the whole document in s, which stays accessible so that the byte order mark can go
// in ahead of the first line.
struct TEcrivainWsdl {
  std::string s;

  // Indents by two spaces a level and ends with CR LF. ATexte goes in as it is, so callers escape
  // names beforehand; ANiveau must not be negative, as the cast would turn it into a huge count.
  void Ligne(int ANiveau, std::string_view ATexte) {
    s.append(static_cast<size_t>(ANiveau) * 2, ' ');
    s += ATexte;
    s += "\r\n";
  }
};

// The result is already escaped and in UTF-8: concatenate it directly and never pass it through
// here again, or its entities would be escaped twice.
std::string AttrWsdl(UStringView ATexte) {
  return VersUtf8(EchapperTexteXml(ATexte, true));
}

// Simple types belong to the XML Schema namespace, the others to the schema written here: an int
// gives "xs:int", an array of them "tns:ArrayOfint".
std::string ReferenceTypeWsdl(const TDescriptionTypeSoap& AType) {
  return (AType.Genre == TDescriptionTypeSoap::dtSimple ? "xs:" : "tns:") + AttrWsdl(AType.Nom);
}

// The types below ATypes, each once, those a type uses before it.
void CollecterTypesWsdl(const TDescriptionTypeSoap* AType,
                        std::vector<const TDescriptionTypeSoap*>& ATypes,
                        std::map<UString, const TDescriptionTypeSoap*>& AVus) {
  // Null is normal here: an operation without a result, or the Elements of a type that is not an
  // array.
  if (!AType || AType->Genre == TDescriptionTypeSoap::dtSimple) return;
  auto it = AVus.find(AType->Nom);
  if (it != AVus.end()) {
    // Identity is by address, so one type must always come with the same description object; two
    // objects sharing a name would define it twice in the schema.
    if (it->second != AType)
      throw EInvalidOperation(u"Deux types SOAP de même nom : " + AType->Nom);
    return;
  }
  // Noted before descending, so that a type reaching itself through its fields or elements ends at
  // the lookup above instead of recursing forever.
  AVus[AType->Nom] = AType;
  for (const auto& c : AType->Champs) CollecterTypesWsdl(c.Type, ATypes, AVus);
  CollecterTypesWsdl(AType->Elements, ATypes, AVus);
  ATypes.push_back(AType);
}

}  // namespace

std::string EcrireWsdl(const TParametresWsdl& AParametres) {
  std::vector<const TDescriptionTypeSoap*> LTypes;
  std::map<UString, const TDescriptionTypeSoap*> LVus;
  // One set for all ports, because message names carry the operation name without the port: "Lire"
  // in two ports would give two messages "RequeteLire".
  std::set<UString> LOperations;
  for (const TDescriptionPortSoap* p : AParametres.Ports) {
    for (const auto& o : p->Operations) {
      if (!LOperations.insert(o.Nom).second)
        throw EInvalidOperation(u"Deux opérations SOAP de même nom : " + o.Nom);
      for (const auto& a : o.Parametres) CollecterTypesWsdl(a.Type, LTypes, LVus);
      CollecterTypesWsdl(o.Resultat, LTypes, LVus);
    }
  }
  // These share the same table, so a type already reached through an operation is not written
  // again.
  for (const TDescriptionTypeSoap* t : AParametres.TypesSupplementaires)
    CollecterTypesWsdl(t, LTypes, LVus);

  const std::string LCible = AttrWsdl(AParametres.EspaceCible);
  const std::string LService = AttrWsdl(AParametres.Service);
  TEcrivainWsdl w;
  w.s = "\xEF\xBB\xBF";
  w.Ligne(0, "<?xml version=\"1.0\" encoding=\"utf-8\"?>");
  w.Ligne(0,
          "<definitions xmlns=\"http://schemas.xmlsoap.org/wsdl/\" "
          "xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" name=\"" +
              LService + "\" targetNamespace=\"" + LCible + "\" xmlns:tns=\"" + LCible +
              "\" xmlns:soap=\"http://schemas.xmlsoap.org/wsdl/soap/\" "
              "xmlns:soapenc=\"http://schemas.xmlsoap.org/soap/encoding/\" "
              "xmlns:wsdl=\"http://schemas.xmlsoap.org/wsdl/\">");
  w.Ligne(1, "<types>");
  w.Ligne(2, "<xs:schema targetNamespace=\"" + LCible + "\" xmlns=\"" + LCible + "\">");
  w.Ligne(3, "<xs:import namespace=\"http://schemas.xmlsoap.org/soap/encoding/\"/>");
  for (const TDescriptionTypeSoap* t : LTypes) {
    const std::string LNom = AttrWsdl(t->Nom);
    switch (t->Genre) {
      case TDescriptionTypeSoap::dtEnumeration:
        w.Ligne(3, "<xs:simpleType name=\"" + LNom + "\">");
        w.Ligne(4, "<xs:restriction base=\"xs:string\">");
        // The values are the names EcrireValeurSoap puts on the wire, not the numbers behind them.
        for (const UString& v : t->Valeurs)
          w.Ligne(5, "<xs:enumeration value=\"" + AttrWsdl(v) + "\"/>");
        w.Ligne(4, "</xs:restriction>");
        w.Ligne(3, "</xs:simpleType>");
        break;
      case TDescriptionTypeSoap::dtRecord:
        w.Ligne(3, "<xs:complexType name=\"" + LNom + "\">");
        if (t->Champs.empty()) {
          w.Ligne(4, "<xs:sequence/>");
        } else {
          // xs:all lets the fields come in any order, which suits a reader that looks them up by
          // name.
          w.Ligne(4, "<xs:all>");
          for (const auto& c : t->Champs)
            w.Ligne(5, "<xs:element name=\"" + AttrWsdl(c.Nom) + "\" type=\"" +
                           ReferenceTypeWsdl(*c.Type) + "\"/>");
          w.Ligne(4, "</xs:all>");
        }
        w.Ligne(3, "</xs:complexType>");
        break;
      case TDescriptionTypeSoap::dtTableau:
        w.Ligne(3, "<xs:complexType name=\"" + LNom + "\">");
        w.Ligne(4, "<xs:complexContent>");
        w.Ligne(5, "<xs:restriction base=\"soapenc:Array\">");
        w.Ligne(6, "<xs:sequence/>");
        // The item type is carried by this attribute alone, the sequence above being empty: an
        // array of int gives "xs:int[]". Elements must be set for an array.
        w.Ligne(6, "<xs:attribute ref=\"soapenc:arrayType\" wsdl:arrayType=\"" +
                       ReferenceTypeWsdl(*t->Elements) + "[]\"/>");
        w.Ligne(5, "</xs:restriction>");
        w.Ligne(4, "</xs:complexContent>");
        w.Ligne(3, "</xs:complexType>");
        break;
      // CollecterTypesWsdl drops simple types, so none arrives here.
      case TDescriptionTypeSoap::dtSimple:
        break;
    }
  }
  w.Ligne(2, "</xs:schema>");
  w.Ligne(1, "</types>");

  for (const TDescriptionPortSoap* p : AParametres.Ports) {
    for (const auto& o : p->Operations) {
      const std::string LOp = AttrWsdl(o.Nom);
      w.Ligne(1, "<message name=\"Requete" + LOp + "\">");
      for (const auto& a : o.Parametres)
        w.Ligne(2, "<part name=\"" + AttrWsdl(a.Nom) + "\" type=\"" + ReferenceTypeWsdl(*a.Type) +
                       "\"/>");
      w.Ligne(1, "</message>");
      // Without a result the message is still written, empty, because the portType below names a
      // Reponse message for every operation.
      if (o.Resultat) {
        w.Ligne(1, "<message name=\"Reponse" + LOp + "\">");
        w.Ligne(2, "<part name=\"return\" type=\"" + ReferenceTypeWsdl(*o.Resultat) + "\"/>");
        w.Ligne(1, "</message>");
      } else {
        w.Ligne(1, "<message name=\"Reponse" + LOp + "\"/>");
      }
    }
  }
  for (const TDescriptionPortSoap* p : AParametres.Ports) {
    w.Ligne(1, "<portType name=\"" + AttrWsdl(p->Interface) + "\">");
    for (const auto& o : p->Operations) {
      const std::string LOp = AttrWsdl(o.Nom);
      w.Ligne(2, "<operation name=\"" + LOp + "\">");
      w.Ligne(3, "<input message=\"tns:Requete" + LOp + "\"/>");
      w.Ligne(3, "<output message=\"tns:Reponse" + LOp + "\"/>");
      w.Ligne(2, "</operation>");
    }
    w.Ligne(1, "</portType>");
  }
  for (const TDescriptionPortSoap* p : AParametres.Ports) {
    const std::string LEspace = AttrWsdl(p->Espace);
    // The same body serves input and output. Its namespace is the port's own, which may differ
    // from the document's target namespace.
    const std::string LCorps =
        "<soap:body use=\"encoded\" "
        "encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\" namespace=\"" +
        LEspace + "\"/>";
    // NomCourt links this binding to its service port and also ends the address, so it must differ
    // from port to port.
    w.Ligne(1, "<binding name=\"Binding" + AttrWsdl(p->NomCourt) +
                   "\" type=\"tns:" + AttrWsdl(p->Interface) + "\">");
    w.Ligne(2, "<soap:binding style=\"rpc\" transport=\"http://schemas.xmlsoap.org/soap/http\"/>");
    for (const auto& o : p->Operations) {
      const std::string LOp = AttrWsdl(o.Nom);
      w.Ligne(2, "<operation name=\"" + LOp + "\">");
      // For a port space "urn:x" and an operation "Lire" the action is "urn:x#Lire".
      w.Ligne(3, "<soap:operation soapAction=\"" + LEspace + "#" + LOp + "\" style=\"rpc\"/>");
      w.Ligne(3, "<input>");
      w.Ligne(4, LCorps);
      w.Ligne(3, "</input>");
      w.Ligne(3, "<output>");
      w.Ligne(4, LCorps);
      w.Ligne(3, "</output>");
      w.Ligne(2, "</operation>");
    }
    w.Ligne(1, "</binding>");
  }
  w.Ligne(1, "<service name=\"" + LService + "\">");
  for (const TDescriptionPortSoap* p : AParametres.Ports) {
    const std::string LCourt = AttrWsdl(p->NomCourt);
    w.Ligne(2, "<port name=\"Port" + LCourt + "\" binding=\"tns:Binding" + LCourt + "\">");
    // {RequestHost} goes out literally: the returned text is a template whose host remains to be
    // filled in.
    w.Ligne(3, "<soap:address location=\"http://{RequestHost}/" + LCourt + "\"/>");
    w.Ligne(2, "</port>");
  }
  w.Ligne(1, "</service>");
  w.Ligne(0, "</definitions>");
  return w.s;
}

}  // namespace tessaron
