// The pedagogical inspectors.
#include "school/model/people/TableSco_InspecteurPedagogique.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "database/InfosChamps.h"

namespace tessaron {

// Indexes the inspectors by name, by extraction and by each number they refer to. Listings by
// login or civility go through ListerSur, which searches one index with a key that has a single
// field set. The town is held in the coordinates table, so a listing by town walks all inspectors
// and reads each one's coordinates into a temporary record.
TXiInspecteurPedagogique_Base::TXiInspecteurPedagogique_Base(TXiClientServeur_* AAuthentifiants,
                                                             TXiClientServeur_* ACivilites,
                                                             TXiClientServeur_* ACoordonnees)
    : TXiSco<TypeInspecteurPedagogique>(0),
      FAuthentifiants(AAuthentifiants),
      FCivilites(ACivilites),
      FCoordonnees(ACoordonnees) {
  FIndexNomPrenom = CreerIndex(true, {u"Nom", u"Prenom"});
  // The exclamation mark reverses the order of EstExtrait, which puts true before false.
  FIndexExtrait = CreerIndex(false, {u"!EstExtrait", u"Nom", u"Prenom"});
  FIndexAuthentifiant = CreerIndex(false, {u"NumeroAuthentifiant"});
  FIndexAuthentifiantCAS = CreerIndex(false, {u"NumeroAuthentifiantCAS"});
  FIndexAuthentifiantENT = CreerIndex(false, {u"NumeroAuthentifiantENT"});
  FIndexAuthentifiantImportENT = CreerIndex(false, {u"NumeroAuthentifiantImportENT"});
  FIndexCivilite = CreerIndex(false, {u"NumeroCivilite"});
  FIndexCoordonnees = CreerIndex(false, {u"NumeroCoordonnees"});
}

void TXiInspecteurPedagogique_Base::DeclarerReferencements() {
  TXiSco<TypeInspecteurPedagogique>::DeclarerReferencements();
  // Four fields share this one target, so a null table leaves all four undeclared.
  if (FAuthentifiants) {
    DeclarerReference({u"NumeroAuthentifiant"}, FAuthentifiants, false);
    DeclarerReference({u"NumeroAuthentifiantCAS"}, FAuthentifiants, true);
    DeclarerReference({u"NumeroAuthentifiantENT"}, FAuthentifiants, false);
    DeclarerReference({u"NumeroAuthentifiantImportENT"}, FAuthentifiants, true);
  }
  if (FCivilites) DeclarerReference({u"NumeroCivilite"}, FCivilites, true);
  if (FCoordonnees) DeclarerReference({u"NumeroCoordonnees"}, FCoordonnees, true);
}

std::vector<uint32_t> TXiInspecteurPedagogique_Base::ListerSur(
    TIndexComparaison_* AIndex, uint32_t TypeInspecteurPedagogique::*AChamp, uint32_t ANumero) {
  TypeInspecteurPedagogique LCle;
  // AChamp must be the field AIndex is built on. With a mismatched pair, the indexed field of the
  // key would stay 0 and the search would return the inspectors without that reference.
  LCle.*AChamp = ANumero;
  return AIndex->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiInspecteurPedagogique_Base::ListerInspecteursAvecAuthentifiant(
    uint32_t ANumero) {
  return ListerSur(FIndexAuthentifiant, &TypeInspecteurPedagogique::NumeroAuthentifiant, ANumero);
}
std::vector<uint32_t> TXiInspecteurPedagogique_Base::ListerInspecteursAvecAuthentifiantCAS(
    uint32_t ANumero) {
  return ListerSur(FIndexAuthentifiantCAS, &TypeInspecteurPedagogique::NumeroAuthentifiantCAS,
                   ANumero);
}
std::vector<uint32_t> TXiInspecteurPedagogique_Base::ListerInspecteursAvecAuthentifiantENT(
    uint32_t ANumero) {
  return ListerSur(FIndexAuthentifiantENT, &TypeInspecteurPedagogique::NumeroAuthentifiantENT,
                   ANumero);
}
std::vector<uint32_t> TXiInspecteurPedagogique_Base::ListerInspecteursAvecCivilite(
    uint32_t ANumero) {
  return ListerSur(FIndexCivilite, &TypeInspecteurPedagogique::NumeroCivilite, ANumero);
}

void TXiInspecteurPedagogique::ValeursParDefaut(TypeInspecteurPedagogique& AEnregistrement) {
  TXiInspecteurPedagogique_Base::ValeursParDefaut(AEnregistrement);
  // Set after the base call, so that nothing the base writes can replace it.
  AEnregistrement.EstExtrait = true;
}

void TXiInspecteurPedagogique::LireCoordonnees(uint32_t ANumero, void* ACoordonnees) const {
  // Read before the test for a table, so an absent inspector raises even when there are no
  // coordinates.
  const uint32_t LCoordonnees = GetArticleExistant(ANumero)->Enregistrement.NumeroCoordonnees;
  TXiClientServeur_* c = Coordonnees();
  if (!c) return;
  if (c->ArticleExiste(LCoordonnees))
    c->LireArticle(LCoordonnees, ACoordonnees);
  else
    c->InitialiserArticle(ACoordonnees);
}

uint32_t TXiInspecteurPedagogique::GetNumeroVille(uint32_t ANumero) const {
  // Called only for its exception: the early returns below would otherwise answer 0 for an absent
  // inspector.
  GetArticleExistant(ANumero);
  TXiClientServeur_* c = Coordonnees();
  if (!c) return 0;
  const TInfoChamp* LChamp = c->GetInfosChamps().GetInfoChamp(u"NumeroVille");
  // The copy at the end takes sizeof v bytes from the field, so a field of another type answers 0
  // instead of being misread.
  if (!LChamp || LChamp->TypeInfo() != InfoType<uint32_t>()) return 0;
  // A record of the coordinates table, built and freed by its description.
  const TDescriptionEnregistrement& d = c->Description();
  // The release must pass the same alignment as the allocation below, and the record's destructor
  // has to run before its memory goes.
  auto LLiberer = [&d](void* p) {
    d.DetruireEnregistrement(p);
    ::operator delete(p, std::align_val_t(d.AlignementEnregistrement));
  };
  std::unique_ptr<void, decltype(LLiberer)> LTampon(
      ::operator new(d.TailleEnregistrement, std::align_val_t(d.AlignementEnregistrement)),
      LLiberer);
  // LireCoordonnees fills an existing record, so the raw memory must become one first.
  d.ConstruireEnregistrement(LTampon.get());
  LireCoordonnees(ANumero, LTampon.get());
  uint32_t v = 0;
  std::memcpy(&v, LChamp->Adresse(LTampon.get()), sizeof v);
  return v;
}

// Without a coordinates table each town reads 0: AVille 0 then lists every inspector, and any
// other value none.
std::vector<uint32_t> TXiInspecteurPedagogique::ListerInspecteursDeVille(uint32_t AVille) const {
  std::vector<uint32_t> r;
  TParcoursIndex p;
  p.InitDebut(IndexCreation());
  while (p.Suivant())
    if (GetNumeroVille(p.NumeroCourant) == AVille) r.push_back(p.NumeroCourant);
  // Creation order is not number order once numbers are reused.
  std::sort(r.begin(), r.end());
  return r;
}

// Builds the whole list to count it, so it costs as much as the listing.
int32_t TXiInspecteurPedagogique::NombreInspecteursDeVille(uint32_t AVille) const {
  return static_cast<int32_t>(ListerInspecteursDeVille(AVille).size());
}

}  // namespace tessaron
