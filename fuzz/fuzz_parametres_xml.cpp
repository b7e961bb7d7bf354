// Fuzz target: the readers of XML that come from disk or from another
// process: the settings file (the start-up base and the network parameters
// it holds), the list of
// administrable servers, the journal
// events of the update service (every element of the input read as an
// event) and the client's update parameters. Refusals are the readers' own
// exceptions; anything else escaping, or a crash, stops the run.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/RepertoireTemporaire.h"
#include "foundation/serialisation/SerialisationXml.h"
#include "foundation/systeme/XMLUtils.h"
#include "school/files/GestionBaseDemarrageServeur.h"
#include "service/administration/PersistanceInfosServeursAdministres.h"
#include "service/administration/StockageParametresConnexionServeur.h"
#include "service/application/PersistanceParametresApplicatif.h"
#include "service/update/EvenementsSvcMaj.h"
#include "service/update/TypesSvcMaj.h"

using namespace tessaron;

namespace {

// The fuzzer's own folder, which is also the data root (its lock folder);
// removed at the end of the process.
struct TDossierFuzz {
  std::string Chemin;
  TDossierFuzz()
      : Chemin(VersUtf8(RepertoireTemporairePrive()) + "/fuzz-parametres-" +
               std::to_string(::getpid())) {
    std::filesystem::create_directories(Chemin);
    ::setenv("TESSARON_HOME", Chemin.c_str(), 1);
  }
  ~TDossierFuzz() {
    std::error_code e;
    std::filesystem::remove_all(Chemin, e);
  }
};

const std::string& DossierFuzz() {
  static const TDossierFuzz LDossier;
  return LDossier.Chemin;
}

void EcrireFichierFuzz(const std::string& AChemin, const uint8_t* AOctets, size_t ATaille) {
  std::ofstream f(AChemin, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(AOctets), static_cast<std::streamsize>(ATaille));
}

// Every file but the lock folder goes, kept-aside copies included.
void ViderDossierFuzz() {
  std::error_code e;
  for (const auto& x : std::filesystem::directory_iterator(DossierFuzz(), e))
    if (x.path().filename() != "verrous") std::filesystem::remove_all(x.path(), e);
}

void LireParametres(const std::string& AFichier) {
  auto p = Nouveau<TPersistanceParametresApplicatif>(DepuisUtf8(AFichier));
  TNoeudXML e;
  int32_t v = 0;
  bool c = false;
  p->ChercherElement(u"PARAMETRESSERVICEWEBADMIN", e, v, c);
  try {
    TypeVersion LVersion;
    p->GetVersionFichier(LVersion);
  } catch (const EConvertError&) {
  }
}

// The start-up base's element: a missing or malformed one keeps the defaults.
void LireBaseDemarrage(const std::string& AFichier) {
  auto p = Nouveau<TPersistanceParametresApplicatif>(DepuisUtf8(AFichier));
  auto g = Nouveau<TImplGestionBaseDemarrageServeur>(
      IPtr<IPersistanceParametresApplicatif>(p),
      IPtr<IListeNetBasesEtendue>(Nouveau<TListeNetBases>(nullptr)));
  g->Lire();
  UString LNom;
  g->GetNomBase(LNom);
  (void)g->GetChargementBase();
}

// The data server's network parameters: read, then written back and read
// again to the same values.
void LireParametresConnexion(const std::string& AFichier) {
  auto p = Nouveau<TPersistanceParametresApplicatif>(DepuisUtf8(AFichier));
  auto s = Nouveau<TStockageParametresConnexionServeur>(IPtr<IPersistanceParametresApplicatif>(p));
  TypeParametresConnexionServeur LLu;
  try {
    s->Charger(LLu);
  } catch (const EConvertError&) {
    // A receiving-guard number that does not read: the other values are read.
  }
  try {
    s->Sauver(LLu);
  } catch (const EWriteError&) {
    return;
  }
  TypeParametresConnexionServeur LRelu;
  Nouveau<TStockageParametresConnexionServeur>(
      IPtr<IPersistanceParametresApplicatif>(
          Nouveau<TPersistanceParametresApplicatif>(DepuisUtf8(AFichier))))
      ->Charger(LRelu);
  if (!(LRelu == LLu)) ::abort();
}

void LireEvenements(const uint8_t* AOctets, size_t ATaille) {
  pugi::xml_document d;
  if (!d.load_buffer(AOctets, ATaille)) return;
  // The elements of the first two levels: a lone event, or a journal of events.
  std::vector<pugi::xml_node> LElements;
  for (pugi::xml_node n : d.children()) {
    if (n.type() != pugi::node_element) continue;
    LElements.push_back(n);
    for (pugi::xml_node f : n.children())
      if (f.type() == pugi::node_element && LElements.size() < 1000) LElements.push_back(f);
  }
  for (pugi::xml_node n : LElements) {
    try {
      auto o = TFSSerialisationXml::DeserialiserDepuisXml(n);
      if (auto LEvenement = Supports<IEvenementJournal>(o)) {
        LEvenement->GetTexteEvenement();
        pugi::xml_document LCopie;
        TFSSerialisationXml::SerialiserDansXml(LCopie.append_child("e"), LEvenement.get());
      }
    } catch (const EConvertError&) {
    } catch (const EInvalidCast&) {
    }
  }
}

void LireParamClient(const uint8_t* AOctets, size_t ATaille) {
  TDocumentXML d;
  try {
    d.ChargerOctets(std::string_view(reinterpret_cast<const char*>(AOctets), ATaille));
  } catch (const EXMLDocError&) {
    return;
  }
  TypeParamClientSvcMaj p;
  try {
    if (TNoeudXML r = d.DocumentElement()) p.DeserialiserDepuisXml(r);
  } catch (const EConvertError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  const std::string LFichier = DossierFuzz() + "/config.xcfg";
  EcrireFichierFuzz(LFichier, AOctets, ATaille);
  LireParametres(LFichier);
  LireBaseDemarrage(LFichier);
  LireParametresConnexion(LFichier);

  std::filesystem::create_directories(DossierFuzz() + "/liste");
  EcrireFichierFuzz(DossierFuzz() + "/liste/ListeServeursAdministrables.xml", AOctets, ATaille);
  TPersistanceInfosServeursAdministres(DepuisUtf8(DossierFuzz() + "/liste"), u"Global\\FuzzListe")
      .GetInfosServeursAdministres();

  LireEvenements(AOctets, ATaille);
  LireParamClient(AOctets, ATaille);
  ViderDossierFuzz();
  return 0;
}
