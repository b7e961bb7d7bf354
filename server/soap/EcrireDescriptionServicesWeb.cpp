// Writes the browser console's description of the administration web
// services, script\SOAP\WS\Description_ServicesWeb.js, from the same port
// descriptions as the WSDL (DescriptionPortSoap_<I>, generated from the
// .itf files): for each port its namespace and operations (parameters in
// order, result), and every record, enumeration, array and fault detail
// type they carry. Run by the build (web/console/CMakeLists.txt):
//
//   description_services_web OUTPUT_FILE
#include <cstdio>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Flux.h"
#include "server/IntfSWArchivageSauvegarde.h"
#include "server/IntfSWGestionFichierBase.h"
#include "server/IntfSWVoviVev.h"
#include "server/soap/IntfSWServeur.h"
#include "web/AdministrationSoap.h"
#include "web/DescriptionSoap.h"
#include "web/IntfSWAdministration.h"

namespace tessaron {
namespace {

// A JavaScript string literal: quotes, backslashes, controls and the two
// line separators escaped, "<" too so that the text never closes a script.
std::string ChaineJs(const UString& ATexte) {
  std::string r = "\"";
  for (char16_t c : ATexte) {
    if (c == u'"' || c == u'\\') {
      r += '\\';
      r += static_cast<char>(c);
    } else if (c < 0x20 || c == u'<' || c == 0x2028 || c == 0x2029 || c > 0x7E) {
      char b[16];
      std::snprintf(b, sizeof b, "\\u%04x", static_cast<unsigned>(c));
      r += b;
    } else {
      r += static_cast<char>(c);
    }
  }
  return r + "\"";
}

// How a description names a type: "xsd:" + the schema name of a simple
// type, else the type's own name.
UString NomType(const TDescriptionTypeSoap& AType) {
  return AType.Genre == TDescriptionTypeSoap::dtSimple ? u"xsd:" + AType.Nom : AType.Nom;
}

class TEcrivain {
 public:
  void Collecter(const TDescriptionTypeSoap* AType) {
    if (AType == nullptr || AType->Genre == TDescriptionTypeSoap::dtSimple) return;
    if (!FTypes.emplace(AType->Nom, AType).second) return;
    for (const auto& c : AType->Champs) Collecter(c.Type);
    Collecter(AType->Elements);
  }

  std::string Types() const {
    std::string s = "  types: {\n";
    bool LPremier = true;
    for (const auto& [LNom, t] : FTypes) {
      s += LPremier ? "" : ",\n";
      LPremier = false;
      s += "    " + ChaineJs(LNom) + ": {genre: ";
      switch (t->Genre) {
        case TDescriptionTypeSoap::dtRecord: {
          s += "\"record\", champs: [";
          for (size_t i = 0; i < t->Champs.size(); ++i)
            s += (i ? ", " : "") + std::string("{nom: ") + ChaineJs(t->Champs[i].Nom) +
                 ", type: " + ChaineJs(NomType(*t->Champs[i].Type)) + "}";
          s += "]}";
          break;
        }
        case TDescriptionTypeSoap::dtEnumeration: {
          s += "\"enumeration\", valeurs: [";
          for (size_t i = 0; i < t->Valeurs.size(); ++i)
            s += (i ? ", " : "") + ChaineJs(t->Valeurs[i]);
          s += "]}";
          break;
        }
        case TDescriptionTypeSoap::dtTableau:
          s += "\"tableau\", elements: " + ChaineJs(NomType(*t->Elements)) + "}";
          break;
        case TDescriptionTypeSoap::dtSimple:
          break;
      }
    }
    return s + "\n  },\n";
  }

  std::map<UString, const TDescriptionTypeSoap*> FTypes;
};

std::string Description() {
  // The port types in the order of the service's WSDL.
  const std::vector<const TDescriptionPortSoap*> LPorts = {
      &DescriptionPortSoap_ISWInfosHebergement(),
      &DescriptionPortSoap_ISWVoviVev(),
      &DescriptionPortSoap_ISWHistoriqueAdministration(),
      &DescriptionPortSoap_ISWGestionStatistiques(),
      &DescriptionPortSoap_ISWParametresSecurite(),
      &DescriptionPortSoap_ISWGestionUtilisateurs(),
      &DescriptionPortSoap_ISWDebogage(),
      &DescriptionPortSoap_ISWGestionFichierBase(),
      &DescriptionPortSoap_ISWSurveillanceServeur(),
      &DescriptionPortSoap_ISWPublicationServeur(),
      &DescriptionPortSoap_ISWArchivageSauvegarde(),
      &DescriptionPortSoap_ISWEtatServeur(),
      &DescriptionPortSoap_ISWGestionFichierBaseNebrix(),
      &DescriptionPortSoap_ISWParametresMiseAJourAutomatique(),
  };
  TEcrivain LEcrivain;
  std::string LPortsJs = "  ports: {\n";
  for (size_t p = 0; p < LPorts.size(); ++p) {
    const TDescriptionPortSoap& d = *LPorts[p];
    LPortsJs += "    " + ChaineJs(d.NomCourt) + ": {interface: " + ChaineJs(d.Interface) +
                ", espace: " + ChaineJs(d.Espace) + ", operations: {\n";
    for (size_t o = 0; o < d.Operations.size(); ++o) {
      const TOperationSoapDecrite& op = d.Operations[o];
      LPortsJs += "      " + ChaineJs(op.Nom) + ": {parametres: [";
      for (size_t i = 0; i < op.Parametres.size(); ++i) {
        LEcrivain.Collecter(op.Parametres[i].Type);
        LPortsJs += (i ? ", " : "") + std::string("{nom: ") + ChaineJs(op.Parametres[i].Nom) +
                    ", type: " + ChaineJs(NomType(*op.Parametres[i].Type)) + "}";
      }
      LEcrivain.Collecter(op.Resultat);
      LPortsJs +=
          "], resultat: " + (op.Resultat ? ChaineJs(NomType(*op.Resultat)) : std::string("null")) +
          "}";
      LPortsJs += o + 1 < d.Operations.size() ? ",\n" : "\n";
    }
    LPortsJs += p + 1 < LPorts.size() ? "    }},\n" : "    }}\n";
  }
  LPortsJs += "  },\n";
  std::string LExceptions = "  exceptions: [";
  for (size_t i = 0; i < TypesExceptionsAdminSoap().size(); ++i) {
    LEcrivain.Collecter(TypesExceptionsAdminSoap()[i]);
    LExceptions += (i ? ", " : "") + ChaineJs(TypesExceptionsAdminSoap()[i]->Nom);
  }
  LExceptions += "]\n";
  std::string r =
      "// Generated at build from the administration port types' descriptions\n"
      "// (server/soap/EcrireDescriptionServicesWeb.cpp): do not edit.\n"
      "var Description_ServicesWeb = {\n";
  r += "  service: " + ChaineJs(KServiceAdminSoap) + ",\n";
  r += "  espaceTypes: " + ChaineJs(KEspaceCibleAdminSoap) + ",\n";
  return r + LPortsJs + LEcrivain.Types() + LExceptions + "};\n";
}

}  // namespace
}  // namespace tessaron

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: description_services_web OUTPUT_FILE\n";
    return 2;
  }
  const std::string LTexte = tessaron::Description();
  try {
    tessaron::TFileStream f(argv[1], tessaron::fmCreate);
    f.WriteBuffer(LTexte.data(), static_cast<int64_t>(LTexte.size()));
  } catch (const tessaron::Exception& e) {
    std::cerr << "description_services_web: " << tessaron::VersUtf8(e.Message()) << "\n";
    return 1;
  }
  return 0;
}
