// A school base for the tests of the time-grid, establishment, staff
// reference, rights-profile and teacher-constraint tables: those tables, a
// grid of 30-minute places (two per one-hour sequence, eight sequences a
// day), a generic table standing for the addresses, and a fake rights
// converter that a test registers in the service locator.
#pragma once

#include <cstdint>
#include <vector>

#include "database/BaseXi.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "school/model/people/I_ConversionDroitProfDeKIV.h"
#include "school/model/people/TableSco_AutorisationProfesseur.h"
#include "school/model/people/TableSco_ContraintesProfesseur.h"
#include "school/model/people/TableSco_FonctionProf.h"
#include "school/model/people/TableSco_Grade.h"
#include "school/model/people/TableSco_Statut.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_Contrat.h"
#include "school/model/structure/TableSco_Entete.h"
#include "school/model/structure/TableSco_Etablissement.h"
#include "school/model/structure/TableSco_EtablissementBase.h"
#include "school/model/structure/TableSco_GenreEtablissement.h"
#include "school/model/structure/TableSco_JourFerie.h"
#include "school/model/structure/TableSco_LibelleHoraire.h"
#include "school/model/structure/TableSco_SequenceHoraire.h"
#include "school/model/structure/TableSco_Zone.h"
#include "school/model/structure/tests/BaseScoEssai.h"
#include "school/model/timetable/TableSco_Recreation.h"
#include "school/model/timetable/TableSco_Sequence.h"

namespace tessaron::base_grille_etablissements_essai {

using base_sco_essai::TXiEssaiSco;

// Monday to Friday, eight one-hour sequences of two places from 08:00.
inline IPtr<TParametresGrille> GrilleEssai() {
  TypeParametresGrilleNouvelleBase n;
  // The country defaults come first, and the lines below then replace those on which the tests
  // depend. Called later, it could undo them.
  n.InitSelonPays();
  n.PlacesParSequence = 2;
  n.SequencesParJour = 8;
  n.JoursOuvres = {true, true, true, true, true, false, false};
  // A duration is a fraction of a day, so 60 minutes out of 1440 give about 0.0417. Split into two
  // places, the sequence has places of 30 minutes; eight sequences make 16 places a day and 80
  // over the five open days.
  n.DureeSequence = TypeDuree(60.0 / 1440);
  auto g = Nouveau<TParametresGrille>(true);
  g->InitialiserDepuisGrille(n);
  return g;
}

// Unlike the other bases, it declares no resource kinds: none of its tables stands for one.
class TBaseGrilleEtablissementsEssai : public TBaseXi {
 public:
  TS_CLASSE(TBaseGrilleEtablissementsEssai, TBaseXi)
  TBaseGrilleEtablissementsEssai() : TBaseXi(0) {}
  void CreerTables() override {
    // The grid must exist before the tables, since the time labels and the teacher constraints are
    // given its bare pointer.
    Grille = GrilleEssai();
    JoursFeries = CreerNonCompte<TXiJourFerie>();
    LibellesHoraires = CreerNonCompte<TXiLibelleHoraire>(Grille.get());
    Sequences = CreerNonCompte<TXiSequence>();
    SequencesHoraires = CreerNonCompte<TXiSequenceHoraire>();
    Recreations = CreerNonCompte<TXiRecreation>();
    Contrats = CreerNonCompte<TXiContrat>();
    Coordonnees = CreerNonCompte<TXiEssaiSco>(std::vector<UString>{u"Nom"});
    Genres = CreerNonCompte<TXiGenreEtablissement>();
    Zones = CreerNonCompte<TXiZone>();
    // Comes after the addresses, kinds and zones that it refers to, and before EtablissementsBase,
    // which needs it together with Entetes. Swapping these lines would pass null pointers.
    Etablissements = CreerNonCompte<TXiEtablissement>(Coordonnees, Genres, Zones);
    Entetes = CreerNonCompte<TXiEntete>();
    EtablissementsBase = CreerNonCompte<TXiEtablissementBase>(Entetes, Etablissements);
    Fonctions = CreerNonCompte<TXiFonctionProf>();
    Grades = CreerNonCompte<TXiGrade>();
    Statuts = CreerNonCompte<TXiStatut>();
    Autorisations = CreerNonCompte<TXiAutorisationProfesseur>();
    Contraintes = CreerNonCompte<TXiContraintesProfesseur>(Grille.get());
    // A table has to appear both in the creations above and in this list; the list is what hands
    // it to the base.
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{
             JoursFeries, LibellesHoraires, Sequences, SequencesHoraires, Recreations, Contrats,
             Coordonnees, Genres, Zones, Etablissements, Entetes, EtablissementsBase, Fonctions,
             Grades, Statuts, Autorisations, Contraintes})
      AjouterTable(t);
  }

  // Counted, so the grid lasts as long as the base that lends its bare pointer to two tables; the
  // other members are plain pointers.
  IPtr<TParametresGrille> Grille;
  TXiJourFerie* JoursFeries = nullptr;
  TXiLibelleHoraire* LibellesHoraires = nullptr;
  TXiSequence* Sequences = nullptr;
  TXiSequenceHoraire* SequencesHoraires = nullptr;
  TXiRecreation* Recreations = nullptr;
  TXiContrat* Contrats = nullptr;
  TXiEssaiSco* Coordonnees = nullptr;
  TXiGenreEtablissement* Genres = nullptr;
  TXiZone* Zones = nullptr;
  TXiEtablissement* Etablissements = nullptr;
  TXiEntete* Entetes = nullptr;
  TXiEtablissementBase* EtablissementsBase = nullptr;
  TXiFonctionProf* Fonctions = nullptr;
  TXiGrade* Grades = nullptr;
  TXiStatut* Statuts = nullptr;
  TXiAutorisationProfesseur* Autorisations = nullptr;
  TXiContraintesProfesseur* Contraintes = nullptr;

 protected:
  ~TBaseGrilleEtablissementsEssai() override = default;
};

// The base, freed at the end of the test.
class TBaseGrilleEtablissementsEssaiPossedee {
 public:
  TBaseGrilleEtablissementsEssaiPossedee()
      : FBase(CreerNonCompte<TBaseGrilleEtablissementsEssai>()) {}
  // The base is released by Detruire because its destructor is protected.
  ~TBaseGrilleEtablissementsEssaiPossedee() { FBase->Detruire(); }
  // Copying is ruled out because two holders would each destroy the same base.
  TBaseGrilleEtablissementsEssaiPossedee(const TBaseGrilleEtablissementsEssaiPossedee&) = delete;
  TBaseGrilleEtablissementsEssaiPossedee& operator=(const TBaseGrilleEtablissementsEssaiPossedee&) =
      delete;
  TBaseGrilleEtablissementsEssai* operator->() const { return FBase; }
  TBaseGrilleEtablissementsEssai* get() const { return FBase; }

 private:
  TBaseGrilleEtablissementsEssai* FBase;
};

// A converter whose default rights name the origin: {0xA0 + origin}.
class TConversionDroitProfDeKIVEssai : public TObjetInterfacable,
                                       public virtual IConversionDroitProfDeKIV {
 public:
  TS_CLASSE(TConversionDroitProfDeKIVEssai, TObjetInterfacable)
  TS_INTERFACES(IConversionDroitProfDeKIV)
  TConversionDroitProfDeKIVEssai() : TObjetInterfacable(true) {}
  std::vector<uint8_t> DroitsParDefaut(
      TypeOrigineCreationAutorisationProfesseur AOrigine) override {
    // Origin 3 gives the single byte 0xA3, so a test can tell from the stored rights which origin
    // was asked for. The cast is needed because braces refuse a narrowing from int; the byte stays
    // distinct up to origin 95, which gives 0xFF.
    return {static_cast<uint8_t>(0xA0 + AOrigine)};
  }
  // Returns the rights as received and ignores the first argument, so a test sees the same bytes
  // before and after a conversion.
  std::vector<uint8_t> ConvertirDroits(uint32_t, const std::vector<uint8_t>& ADroits) override {
    return ADroits;
  }

 protected:
  ~TConversionDroitProfDeKIVEssai() override = default;
};

// The fake converter in the service locator for the scope.
class TConversionKIVEnregistree : public TInscriptionExtensions {
 public:
  // Registers a new converter under the identifier of the interface. Declare this object before
  // the code that looks the converter up, and keep it in scope until that code has finished.
  TConversionKIVEnregistree()
      : TInscriptionExtensions(IConversionDroitProfDeKIV::IID,
                               Nouveau<TConversionDroitProfDeKIVEssai>()) {}
};

// A row of one of the tables whose record is (Ident, OrigineCreation,
// Libelle, ...): kinds, zones, functions, grades, statuses, profiles.
template <class TTable, class TOrigine>
uint32_t LigneOrigineEssai(TTable* ATable, UStringView ALibelle, TOrigine AOrigine) {
  // The origin has its own template parameter, so each table keeps its own enumeration; passing
  // the enumerator of another table fails to compile at the assignment below.
  typename TTable::TypeEnregistrement r;
  ATable->InitialiserArticle(&r);
  r.Libelle = UString(ALibelle);
  r.OrigineCreation = AOrigine;
  return ATable->CreerArticle(r);
}

// Only the name and the RNE number are set; the address, kind and zone keep the table's defaults.
inline uint32_t EtablissementEssai(TXiEtablissement* ATable, UStringView ANom,
                                   UStringView ANumeroRNE) {
  TypeEtablissement r;
  ATable->InitialiserArticle(&r);
  r.Nom = UString(ANom);
  r.NumeroRNE = UString(ANumeroRNE);
  return ATable->CreerArticle(r);
}

// Links a rank to an establishment that already exists: pass the number returned by
// EtablissementEssai.
inline uint32_t EtablissementBaseEssai(TXiEtablissementBase* ATable, TypeRangEtablissement ARang,
                                       uint32_t AEtablissement) {
  TypeEtablissementBase r;
  ATable->InitialiserArticle(&r);
  r.Rang = ARang;
  r.NumeroEtablissement = AEtablissement;
  return ATable->CreerArticle(r);
}

// The place counts within a day, not within the week, and the position tells which part of that
// place the time belongs to. With an empty text, only the time is given.
inline uint32_t LibelleHoraireEssai(TXiLibelleHoraire* ATable, uint32_t APlace,
                                    TypePositionPlage APosition, TDateTime AHoraire,
                                    UStringView ATexte = u"") {
  TypeLibelleHoraire r;
  ATable->InitialiserArticle(&r);
  r.PlaceDansJour = APlace;
  r.PositionPlage = APosition;
  r.Horaire = AHoraire;
  r.StrHoraire = UString(ATexte);
  return ATable->CreerArticle(r);
}

// The activity has no default, so each test states whether the break is active; the origin is that
// of a user row unless given.
inline uint32_t RecreationEssai(TXiRecreation* ATable, UStringView ALibelle, uint32_t APlace,
                                bool AActive, TypeOrigineCreationRecre AOrigine = OCR_Utilisateur) {
  TypeRecreation r;
  ATable->InitialiserArticle(&r);
  r.Libelle = UString(ALibelle);
  r.Place = APlace;
  r.Active = AActive;
  r.OrigineCreation = AOrigine;
  return ATable->CreerArticle(r);
}

}  // namespace tessaron::base_grille_etablissements_essai
