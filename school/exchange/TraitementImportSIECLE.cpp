// The transfer of the national pupil data: the correspondences refreshed,
// the MEF the pupils need, then each pupil found (strict criteria, then
// tolerant ones when updating or synchronising) and merged, created or
// given its identifiers. A pupil's identity step runs in a transaction of
// its own, rolled back whole when it fails.
#include <algorithm>
#include <cstddef>
#include <exception>
#include <map>
#include <span>
#include <utility>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "school/exchange/TraitementImport.h"
#include "school/interfaces/grading/ServiceSco_RelationMatiereEleve.h"
#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/interfaces/life/ServiceSco_GestionRessourcesDEleve.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/life/TableSco_CoordonneesMemoire.h"
#include "school/model/life/TableSco_EleveGEP.h"
#include "school/model/life/TableSco_RelationGroupeEleveGEP.h"
#include "school/model/life/TableSco_RelationMatiereEleveGEP.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/structure/TableSco_DivisionGEP.h"
#include "school/model/structure/TableSco_EtablissementBase.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_GroupeGEP.h"
#include "school/model/structure/TableSco_MEF.h"
#include "school/model/structure/TableSco_MEFGEP.h"
#include "school/model/structure/TableSco_RelationDivisionMEFGEP.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/model/structure/TableSco_RelationMatiereMatiereGEP.h"
#include "school/queries/life/RequetesEleve.h"

namespace tessaron {

TS_RESOURCESTRING(RS_ImportSclEtapeEleves, u"Elèves");
TS_RESOURCESTRING(RS_ImportSclErreurEleves, u"Erreur au transfert des élèves");
TS_RESOURCESTRING(RS_ImportSclEtapeGroupes, u"Groupes");
TS_RESOURCESTRING(RS_ImportSclErreurGroupes, u"Erreur au transfert des groupes");

namespace traitement_import_scl {

// How a field of the national record reaches the base's.
enum class TypeRegleFusionEleve {
  NonVide,              // set when different and the new value is not empty
  NonNul,               // set when different and the new value is not 0
  Different,            // set when different
  Vrai,                 // set when different and true
  NonVideOuEffacement,  // set when different and not empty, or emptying allowed
  Adresse,              // set when different, only when the new address has a line
};

template <class T>
using TChampFusionEleve = T& (*)(TypeEleve&, TypeCoordonnees&);

template <class T>
struct TRegleChampEleve {
  TypeRegleFusionEleve Regle;
  TChampFusionEleve<T> Champ;
};

using R = TypeRegleFusionEleve;
using E = TypeEleve;
using C = TypeCoordonnees;

const TRegleChampEleve<UString> KReglesTextesEleve[] = {
    {R::NonVide, [](E& e, C&) -> UString& { return e.Nom; }},
    {R::NonVide, [](E& e, C&) -> UString& { return e.Prenom; }},
    {R::NonVide, [](E& e, C&) -> UString& { return e.Prenom2; }},
    {R::NonVide, [](E& e, C&) -> UString& { return e.Prenom3; }},
    {R::NonVide, [](E& e, C&) -> UString& { return e.NumeroNational; }},
    {R::NonVide, [](E& e, C&) -> UString& { return e.NumeroDansEtablissement; }},
    {R::NonVide, [](E& e, C&) -> UString& { return e.NomDivisionGEP; }},
    {R::NonVide, [](E& e, C&) -> UString& { return e.ScolaritePrecedente.NomClasse; }},
    {R::NonVide, [](E&, C& c) -> UString& { return c.CodePostal; }},
    {R::NonVideOuEffacement, [](E&, C& c) -> UString& { return c.TelephonePortable.Numero; }},
    {R::NonVideOuEffacement, [](E&, C& c) -> UString& { return c.Email; }},
    {R::Adresse, [](E&, C& c) -> UString& { return c.Adresse1; }},
    {R::Adresse, [](E&, C& c) -> UString& { return c.Adresse2; }},
    {R::Adresse, [](E&, C& c) -> UString& { return c.Adresse3; }},
    {R::Adresse, [](E&, C& c) -> UString& { return c.Adresse4; }},
};

const TRegleChampEleve<uint32_t> KReglesNumerosEleve[] = {
    {R::NonNul, [](E& e, C&) -> uint32_t& { return e.InfoNaissance.NumeroVilleNaissance; }},
    {R::NonNul, [](E& e, C&) -> uint32_t& { return e.InfoNaissance.NumeroPaysNat; }},
    {R::NonNul, [](E& e, C&) -> uint32_t& { return e.InfoNaissance.NumeroPaysNaissance; }},
    {R::NonNul, [](E& e, C&) -> uint32_t& { return e.ScolariteActive.NumeroMEF; }},
    {R::NonNul, [](E& e, C&) -> uint32_t& { return e.ScolariteActive.NumeroRegimeEleve; }},
    {R::NonNul, [](E& e, C&) -> uint32_t& { return e.ScolariteActive.NumeroStatutEleve; }},
    {R::NonNul, [](E& e, C&) -> uint32_t& { return e.ScolaritePrecedente.NumeroMEF; }},
    {R::NonNul, [](E& e, C&) -> uint32_t& { return e.ScolaritePrecedente.NumeroStatutEleve; }},
    {R::NonNul, [](E& e, C&) -> uint32_t& { return e.ScolaritePrecedente.NumeroEtablissement; }},
    {R::NonNul, [](E& e, C&) -> uint32_t& { return e.NumeroDernierEtablissement; }},
    {R::NonNul, [](E& e, C&) -> uint32_t& { return e.NumeroProvenance; }},
    {R::NonNul, [](E& e, C&) -> uint32_t& { return e.NumeroMotifDeSortie; }},
    {R::NonNul, [](E&, C& c) -> uint32_t& { return c.NumeroVille; }},
    {R::NonNul, [](E&, C& c) -> uint32_t& { return c.NumeroPays; }},
    {R::Different, [](E& e, C&) -> uint32_t& { return e.NumeroDefautEtablissementBase; }},
    {R::Different, [](E& e, C&) -> uint32_t& { return e.IdentSconet; }},
};

const TRegleChampEleve<TDateTime> KReglesDatesEleve[] = {
    {R::NonNul, [](E& e, C&) -> TDateTime& { return e.InfoNaissance.Date; }},
    {R::Different, [](E& e, C&) -> TDateTime& { return e.DateEntreeEtablissement; }},
    {R::Different, [](E& e, C&) -> TDateTime& { return e.DateSortieEtablissement; }},
};

const TRegleChampEleve<bool> KReglesDrapeauxEleve[] = {
    {R::Different, [](E& e, C&) -> bool& { return e.InfoNaissance.Sexe; }},
    {R::Different, [](E& e, C&) -> bool& { return e.ScolariteActive.Redoublant; }},
    {R::Vrai, [](E& e, C&) -> bool& { return e.AdhesionTransport; }},
    {R::Vrai, [](E&, C& c) -> bool& { return c.SMSAutorise; }},
};

bool EstVideFusion(const UString& v) {
  return v.empty();
}
bool EstVideFusion(uint32_t v) {
  return v == 0;
}
bool EstVideFusion(TDateTime v) {
  return v.Valeur == 0;
}
bool EstVideFusion(bool v) {
  return !v;
}
bool EgauxFusion(TDateTime a, TDateTime b) {
  return a.Valeur == b.Valeur;
}
template <class T>
bool EgauxFusion(const T& a, const T& b) {
  return a == b;
}

// ANouveau and ANouvelles are only read.
template <class T, size_t N>
bool AppliquerReglesEleve(const TRegleChampEleve<T> (&ARegles)[N], E& ANouveau, C& ANouvelles,
                          E& AEleve, C& ACoordonnees, bool AEffacement, bool AAdresse) {
  bool LChange = false;
  for (const TRegleChampEleve<T>& r : ARegles) {
    const T& v = r.Champ(ANouveau, ANouvelles);
    T& x = r.Champ(AEleve, ACoordonnees);
    if (EgauxFusion(v, x)) continue;
    bool LPrendre = true;
    switch (r.Regle) {
      case R::NonVide:
      case R::NonNul:
      case R::Vrai:
        LPrendre = !EstVideFusion(v);
        break;
      case R::NonVideOuEffacement:
        LPrendre = !EstVideFusion(v) || AEffacement;
        break;
      case R::Adresse:
        LPrendre = AAdresse;
        break;
      case R::Different:
        break;
    }
    if (!LPrendre) continue;
    x = v;
    LChange = true;
  }
  return LChange;
}

}  // namespace traitement_import_scl

bool FusionnerEleve(const TypeEleve& ANouveau, const TypeCoordonnees& ANouvellesCoordonnees,
                    TypeEleve& AExistant, TypeCoordonnees& AExistantesCoordonnees,
                    bool ASupprimerMailTelSiAbsent) {
  namespace f = traitement_import_scl;
  TypeEleve LNouveau = ANouveau;
  TypeCoordonnees n = ANouvellesCoordonnees;
  const bool LAdresse =
      !n.Adresse1.empty() || !n.Adresse2.empty() || !n.Adresse3.empty() || !n.Adresse4.empty();
  bool LChange = false;
  auto Appliquer = [&](const auto& ARegles) {
    LChange |= f::AppliquerReglesEleve(ARegles, LNouveau, n, AExistant, AExistantesCoordonnees,
                                       ASupprimerMailTelSiAbsent, LAdresse);
  };
  Appliquer(f::KReglesTextesEleve);
  Appliquer(f::KReglesNumerosEleve);
  Appliquer(f::KReglesDatesEleve);
  Appliquer(f::KReglesDrapeauxEleve);
  if (ANouveau.IdPrv != AExistant.IdPrv && ANouveau.IdPrv < 100000) {
    AExistant.IdPrv = ANouveau.IdPrv;
    LChange = true;
  }
  AExistant.NumeroEleveGEP = ANouveau.NumeroEleveGEP;
  AExistant.DateModifSconet = ANouveau.DateModifSconet;
  return LChange;
}

bool TTraitementImportStsSiecleBaseXiSco::EstSynchronisation() const {
  return FTypeImportSCL == TypeGenreImportSIECLE::iSCL_Synchro ||
         FTypeImportSCL == TypeGenreImportSIECLE::iSCL_SynchroAPB;
}

void TTraitementImportStsSiecleBaseXiSco::TransfererSIECLE(
    const TOptionsImportSCLImp& AOptionsImportSCL,
    const std::vector<uint32_t>& AEtablissementsConcernes, TypeGenreImportSIECLE ATypeImportSCL,
    TypeEnsembleCardinal& AElevesEnErreur) {
  FOptionsImportSCL = &AOptionsImportSCL;
  FTypeImportSCL = ATypeImportSCL;
  FEtablissementsConcernesSCL.Clear();
  FEtablissementsConcernesSCL.Add(std::span<const uint32_t>(AEtablissementsConcernes));
  FResponsablesTraites.Clear();
  EtablirCorrespondancesMEF();
  EtablirCorrespondancesModalites();
  EtablirCorrespondancesMatieres();
  EtablirCorrespondancesStructures();
  EtablirCorrespondancesModalitesCours();
  TransfererMEFS(ListerMEFsAIgnorer());
  TypeEnsembleCardinal LTransferes;
  TransfererEleves(LTransferes, AElevesEnErreur);
  if (AOptionsImportSCL.FAvecAppartenanceGroupe) TransfererAppartenancesGroupes();
}

// The pupils of the group's class parts whose staging copy the staging
// group does not list leave those parts for good; failures are ignored.
void TTraitementImportStsSiecleBaseXiSco::RetirerElevesHorsGroupeGEP(uint32_t AGroupe,
                                                                     uint32_t AGroupeGEP) {
  TypeEnsembleCardinal LListes;
  TXiRelationGroupeEleveGEP* RG = FBaseXiSco->XiRelationGroupeEleveGEP();
  for (uint32_t rel : RG->ListerParGroupeGEP(AGroupeGEP))
    LListes.Add(RG->Article(rel).NumeroEleveGEP);
  IPtr<IServiceGestionRessourcesDeleve> s =
      ServiceRequis<IServiceGestionRessourcesDeleve>(FBaseXiSco);
  for (uint32_t p : FBaseXiSco->XiRelationGroupeComposante()->ListerPartiesDuGroupe(AGroupe)) {
    TypeTableauNumeros LEleves;
    FBaseXiSco->RequetesEleve()->ElevesDePartieDeClasse(p, TypeModeGAEV::mgTous, 0, DateInfinie,
                                                        LEleves);
    for (uint32_t e : LEleves) {
      const uint32_t g = FBaseXiSco->XiEleve()->Article(e).NumeroEleveGEP;
      if (g == 0 || LListes.Contains(g)) continue;
      try {
        s->EnleverLEleveDeLaPartieEntreLesDates(e, p, 0, DateInfinie, true, false);
      } catch (const std::exception&) {
      }
    }
  }
}

void TTraitementImportStsSiecleBaseXiSco::TransfererAppartenancesGroupes() {
  try {
    TXiGroupe* G = FBaseXiSco->XiGroupe();
    std::vector<uint32_t> L;
    for (uint32_t g : *G) {
      const TypeGroupeGEP* n =
          FBaseXiSco->XiGroupeGEP()->TrouverArticle(G->Article(g).NumeroGroupeGEP);
      if (n && n->NumeroEtablissementBase == FNumeroEtablissementBase &&
          !FBaseXiSco->RequetesEleve()->EstGroupeGAEV(g))
        L.push_back(g);
    }
    for (uint32_t g : L) RetirerElevesHorsGroupeGEP(g, G->Article(g).NumeroGroupeGEP);
    DebuterEtape(RS_ImportSclEtapeGroupes, static_cast<uint32_t>(L.size()));
    IPtr<IServiceSubstitut> ss = ServiceRequis<IServiceSubstitut>(FBaseXiSco);
    IPtr<IServiceGestionRessourcesDeleve> s =
        ServiceRequis<IServiceGestionRessourcesDeleve>(FBaseXiSco);
    TXiRelationGroupeEleveGEP* RG = FBaseXiSco->XiRelationGroupeEleveGEP();
    ss->VerrouillerMajAnnulationsPourFairePlace();
    try {
      for (uint32_t g : L) {
        std::vector<uint32_t> LEleves;
        for (uint32_t rel : RG->ListerParGroupeGEP(G->Article(g).NumeroGroupeGEP))
          for (uint32_t e :
               FBaseXiSco->XiEleve()->ListerParEleveGEP(RG->Article(rel).NumeroEleveGEP))
            LEleves.push_back(e);
        try {
          TypeCausesRefusAjoutEleveGroupe LCauses;
          if (!LEleves.empty())
            s->AffecterTableauDElevesAuGroupeEntreLesDates(LEleves, g, 0, DateInfinie, true, false,
                                                           false, false, LCauses,
                                                           OOT_ContinuerSiErreur);
        } catch (const std::exception&) {
        }
        AvancerProgression();
      }
    } catch (...) {
      ss->DeverrouillerMajAnnulationsPourFairePlace();
      throw;
    }
    ss->DeverrouillerMajAnnulationsPourFairePlace();
  } catch (const std::exception& e) {
    throw EErreurTraitementTransfertTableXiSco(Charger(RS_ImportSclErreurGroupes), MessageDe(e));
  }
}

// None for a synchronisation; otherwise the staging MEF no staging pupil
// and no staging division relation names.
std::vector<uint32_t> TTraitementImportStsSiecleBaseXiSco::ListerMEFsAIgnorer() {
  std::vector<uint32_t> r;
  if (EstSynchronisation()) return r;
  TXiEleveGEP* EG = FBaseXiSco->XiEleveGEP();
  for (uint32_t m : *FBaseXiSco->XiMEFGEP())
    if (EG->ListerParMEFGEP(m).empty() && EG->ListerParMEFGEPAnneePrecedente(m).empty() &&
        FBaseXiSco->XiRelationDivisionMEFGEP()->ListerParMEF(m).empty())
      r.push_back(m);
  return r;
}

void TTraitementImportStsSiecleBaseXiSco::PreparerEleve(uint32_t AEleveGEP, TypeEleve& AEleve,
                                                        TypeCoordonnees& ACoordonnees) {
  const TypeEleveGEP g = FBaseXiSco->XiEleveGEP()->Article(AEleveGEP);
  FBaseXiSco->XiEleve()->ValeursParDefaut(AEleve);
  if (const TypeCoordonnees* c =
          FBaseXiSco->XiCoordonneesMemoire()->TrouverArticle(g.NumeroCoordonneesMemoire))
    ACoordonnees = *c;
  else
    FBaseXiSco->XiCoordonnees()->ValeursParDefaut(ACoordonnees);
  AEleve.Nom = g.Nom;
  AEleve.Prenom = g.Prenom;
  AEleve.Prenom2 = g.Prenom2;
  AEleve.Prenom3 = g.Prenom3;
  AEleve.NumeroNational = g.NumeroNational;
  AEleve.IdPrv = g.IdPrv;
  AEleve.IdentSconet = g.IdentSconet;
  AEleve.InfoNaissance = g.InfoNaissance;
  AEleve.DateModifSconet = g.DateModifSconet;
  AEleve.AdhesionTransport = g.AdhesionTransport;
  AEleve.NumeroProvenance = g.NumeroProvenance;
  AEleve.NumeroMotifDeSortie = g.NumeroMotifDeSortie;
  AEleve.DateEntreeEtablissement = g.DateEntreeEtablissement;
  AEleve.DateSortieEtablissement = g.DateSortieEtablissement;
  AEleve.NumeroDansEtablissement = g.NumeroDansEtablissement;
  AEleve.NumeroEleveGEP = AEleveGEP;
  AEleve.NumeroDefautEtablissementBase = FNumeroEtablissementBase;
  auto MEFDe = [&](uint32_t AMEFGEP) -> uint32_t {
    const TypeMEFGEP* m = FBaseXiSco->XiMEFGEP()->TrouverArticle(AMEFGEP);
    return m ? FBaseXiSco->XiMEF()->GetNumeroParCodes(m->Code, m->Code2) : 0;
  };
  const TypeInfoAnneeEnCoursGEP& a = g.InfoAnneeEnCours;
  AEleve.ScolariteActive.Redoublant = a.Redoublant;
  AEleve.ScolariteActive.NumeroRegimeEleve = a.NumeroRegimeEleve;
  AEleve.ScolariteActive.NumeroRegimeSortie = a.NumeroRegimeSortie;
  AEleve.ScolariteActive.NumeroStatutEleve = a.NumeroStatutEleve;
  AEleve.ScolariteActive.DateDebutScolarite = a.DateDebutScolarite;
  AEleve.ScolariteActive.DateFinScolarite = a.DateFinScolarite;
  AEleve.ScolariteActive.NumeroMEF = MEFDe(a.NumeroMEFGEP);
  AEleve.ScolaritePrecedente.NumeroMEF = MEFDe(g.InfoAnneePrecedente.NumeroMEFGEP);
  AEleve.ScolaritePrecedente.NomClasse = g.InfoAnneePrecedente.NomClasse;
  AEleve.ScolaritePrecedente.NumeroEtablissement = g.InfoAnneePrecedente.NumeroEtablissement;
  const TypeEtablissementBase* b =
      FBaseXiSco->XiEtablissementBase()->TrouverArticle(FNumeroEtablissementBase);
  if (g.InfoAnneePrecedente.NumeroEtablissement != 0 &&
      (!b || b->NumeroEtablissement != g.InfoAnneePrecedente.NumeroEtablissement))
    AEleve.NumeroDernierEtablissement = g.InfoAnneePrecedente.NumeroEtablissement;
  if (const TypeDivisionGEP* d = FBaseXiSco->XiDivisionGEP()->TrouverArticle(g.NumeroDivision))
    AEleve.NomDivisionGEP = d->Nom;
}

// Strict criteria first; tolerant ones only when updating or synchronising.
uint32_t TTraitementImportStsSiecleBaseXiSco::ChercherEleve(const TypeEleve& AEleve) {
  TypeCriteresIdentificationEleve LCriteres = 3;
  if (!AEleve.NumeroNational.empty()) LCriteres |= 128;
  if (AEleve.IdentSconet != 0) LCriteres |= 512;
  if (!AEleve.NumeroDansEtablissement.empty()) LCriteres |= 256;
  TRequetesEleve* q = FBaseXiSco->RequetesEleve();
  if (const uint32_t e = q->ChercherEleveSelonCriteres(AEleve, LCriteres, true); e != 0) return e;
  if (!FOptionsImportSCL->FMajEleveExistant && !EstSynchronisation()) return 0;
  return q->ChercherEleveSelonCriteres(AEleve, 72, false);
}

bool TTraitementImportStsSiecleBaseXiSco::TransfererIdentiteEleve(uint32_t AEleveGEP, bool& ACree) {
  ACree = false;
  TypeEleve LNouveau;
  TypeCoordonnees LCoordonnees;
  PreparerEleve(AEleveGEP, LNouveau, LCoordonnees);
  const uint32_t e = ChercherEleve(LNouveau);
  IPtr<IServiceEleve> s = ServiceRequis<IServiceEleve>(FBaseXiSco);
  TXiEleve* X = FBaseXiSco->XiEleve();
  if (EstSynchronisation()) {
    if (e == 0) return false;
    const TypeEleve r = X->Article(e);
    if (LNouveau.IdPrv != r.IdPrv && LNouveau.IdPrv < 100000) s->ModifierIdPrv(e, LNouveau.IdPrv);
    if (LNouveau.NumeroDefautEtablissementBase != r.NumeroDefautEtablissementBase)
      s->ModifierNumeroDefautEtablissementBase(e, LNouveau.NumeroDefautEtablissementBase);
    if (LNouveau.IdentSconet != r.IdentSconet) s->ModifierIdentSconet(e, LNouveau.IdentSconet);
    if (LNouveau.NumeroEleveGEP != r.NumeroEleveGEP)
      s->ModifierEleveGEP(e, LNouveau.NumeroEleveGEP);
    return true;
  }
  TParametresAnnee* LAnnee = FBaseXiSco->ParametresAnnee();
  if (e != 0) {
    if (!FOptionsImportSCL->FMajEleveExistant) return false;
    TypeEleve r = X->Article(e);
    TypeCoordonnees c;
    if (const TypeCoordonnees* x = FBaseXiSco->XiCoordonnees()->TrouverArticle(r.NumeroCoordonnees))
      c = *x;
    else
      FBaseXiSco->XiCoordonnees()->ValeursParDefaut(c);
    const bool LPremiere = LAnnee->GetPremiereDate().Valeur < r.DateEntreeEtablissement.Valeur;
    const bool LDerniere = LAnnee->GetDerniereDate().Valeur > r.DateSortieEtablissement.Valeur;
    if (FusionnerEleve(LNouveau, LCoordonnees, r, c, FOptionsImportSCL->FSupprimerMailTelSiAbsent))
      Modifie(X, e);
    s->ModifierSurModeleAvecCoordonnees(e, r, c, false, true, LDerniere, true, LPremiere);
    return true;
  }
  if (!FOptionsImportSCL->FCreerNouveauxEleves) return false;
  const double LSortie = LNouveau.DateSortieEtablissement.Valeur;
  if (LSortie != 0 && LSortie <= LAnnee->GetPremiereDate().Valeur) return false;
  uint32_t LCree = 0;
  s->CreerSurModeleAvecCoordonnees(LNouveau, LCoordonnees, LCree);
  Cree(X, LCree);
  ACree = true;
  return true;
}

void TTraitementImportStsSiecleBaseXiSco::TransfererOptionsEleve(
    uint32_t AEleve, uint32_t AEleveGEP, bool ACree,
    const std::map<uint32_t, std::vector<uint32_t>>& ARelations) {
  TXiRelationMatiereEleveGEP* RG = FBaseXiSco->XiRelationMatiereEleveGEP();
  std::vector<TypeRelationMatiereEleveGEP> LOptions;
  for (uint32_t rel : RG->ListerParEleveGEP(AEleveGEP)) {
    const TypeRelationMatiereEleveGEP r = RG->Article(rel);
    if (MatiereDeMatiereGEP(r.NumeroMatiereGEP) != 0) LOptions.push_back(r);
  }
  if (LOptions.empty()) return;
  std::stable_sort(LOptions.begin(), LOptions.end(),
                   [](const auto& a, const auto& b) { return a.Rang < b.Rang; });
  std::vector<uint32_t> LNouvelles, LActuelles, LRelations;
  for (const TypeRelationMatiereEleveGEP& r : LOptions)
    LNouvelles.push_back(MatiereDeMatiereGEP(r.NumeroMatiereGEP));
  if (auto i = ARelations.find(AEleve); i != ARelations.end()) LRelations = i->second;
  for (uint32_t rel : LRelations)
    LActuelles.push_back(FBaseXiSco->XiRelationMatiereEleve()->Article(rel).NumeroMatiere);
  if (LNouvelles == LActuelles) return;
  IPtr<IServiceRelationMatiereEleve> s = ServiceRequis<IServiceRelationMatiereEleve>(FBaseXiSco);
  if (!LRelations.empty()) s->SupprimerTableau(LRelations, OOT_AnnulerSiErreur);
  for (size_t i = 0; i < LOptions.size(); ++i) {
    uint32_t LCree = 0;
    s->AjouterMatiereALEleve(LNouvelles[i], AEleve, LOptions[i].Rang, IA_EnCours,
                             LOptions[i].ModaliteDElection, LCree);
  }
  if (!ACree) Modifie(FBaseXiSco->XiEleve(), AEleve);
}

void TTraitementImportStsSiecleBaseXiSco::TransfererEleves(TypeEnsembleCardinal& ATransferes,
                                                           TypeEnsembleCardinal& AElevesEnErreur) {
  try {
    const TCardinalDynArray L =
        FBaseXiSco->XiEleveGEP()->ListerParEtablissementBase(FNumeroEtablissementBase);
    DebuterEtape(RS_ImportSclEtapeEleves, static_cast<uint32_t>(L.size()));
    // Each pupil's current-year subject relations in order, read once.
    std::map<uint32_t, std::vector<uint32_t>> LRelations;
    {
      TXiRelationMatiereEleve* RM = FBaseXiSco->XiRelationMatiereEleve();
      std::map<uint32_t, std::vector<std::pair<uint32_t, uint32_t>>> LParEleve;
      for (uint32_t rel : *RM) {
        const TypeRelationMatiereEleve& r = RM->Article(rel);
        if (r.GenreAnnee == IA_EnCours) LParEleve[r.NumeroEleve].emplace_back(r.Ordre, rel);
      }
      for (auto& [e, l] : LParEleve) {
        std::stable_sort(l.begin(), l.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& x : l) LRelations[e].push_back(x.second);
      }
    }
    for (uint32_t g : L) {
      // The pupil's own transaction: a failure leaves it as it was.
      TPorteeTransaction LPortee(FBaseXiSco, 0, TypeRepliTransaction::Tables);
      bool LFait = false, LCree = false;
      try {
        LFait = TransfererIdentiteEleve(g, LCree);
        LPortee.Valider();
      } catch (const std::exception&) {
        LPortee.Annuler();
        LFait = false;
        AElevesEnErreur.Add(g);
      }
      if (LFait) {
        ATransferes.Add(g);
        TypeEleve LEleve;
        const uint32_t e = FBaseXiSco->XiEleve()->TrouverParEleveGEP(g, LEleve);
        if (e != 0 && !EstSynchronisation() && (LCree || FOptionsImportSCL->FMajEleveExistant))
          TransfererOptionsEleve(e, g, LCree, LRelations);
      }
      AvancerProgression();
    }
  } catch (const std::exception& e) {
    throw EErreurTraitementTransfertTableXiSco(Charger(RS_ImportSclErreurEleves), MessageDe(e));
  }
}

}  // namespace tessaron
