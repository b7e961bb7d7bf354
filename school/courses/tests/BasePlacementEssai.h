// A school base for the tests of the pose and of the placement service: the
// course service's fixture (BaseCoursDirectEssai.h: writer, direct course
// service with the engine's split stood in for, lock counters), two
// calendar periods (weeks 1..5 and 6..40), weeks A odd and weeks B even, and
// recording stand-ins for what the placement reaches beyond what is built:
// the writer noting each course written ("Ecrire n Etat place période"),
// the course facade (compaction lock on the base's counter, split through
// the direct service, depose through the placement service, deletion,
// relation weeks written, alternation and lock noted) and the substitute
// facade counting its make-room lock.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "database/BaseXi.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/Flux.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "school/courses/ImplServiceSco_PlacementCours_Direct.h"
#include "school/courses/tests/BaseCoursDirectEssai.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresGrille.h"

namespace tessaron::essai_placement {

// Gives the state word used in the lines that TEcrivainNoteEssai notes: a write of course 12, Pose
// at place 10 in period AB, reads "Ecrire 12 Pose 10 AB". Tests that compare such lines depend on
// these exact words.
inline std::string TexteEtatEssai(TypeEtatCours AEtat) {
  switch (AEtat) {
    case TypeEtatCours::EnEchec:
      return "EnEchec";
    case TypeEtatCours::Impose:
      return "Impose";
    case TypeEtatCours::Pose:
      return "Pose";
    case TypeEtatCours::APoser:
      return "APoser";
  }
  // The switch has no default, so a value outside the four cases, such as one cast from an
  // integer, falls through to here and still gives a printable line. TextePeriodeEssai ends the
  // same way.
  return "?";
}

inline std::string TextePeriodeEssai(TypeGenrePeriode APeriode) {
  switch (APeriode) {
    case TypeGenrePeriode::SemaineA:
      return "A";
    case TypeGenrePeriode::SemaineB:
      return "B";
    case TypeGenrePeriode::SemaineAB:
      return "AB";
    case TypeGenrePeriode::SemaineQ:
      return "Q";
  }
  return "?";
}

// A value written field by field from its type description.
inline void EcrireValeurEssai(TBinaryFormatter& AFormateur, const void* AValeur,
                              const TInfoType* AType) {
  // The value is walked as raw bytes with the offsets and sizes of its type description. The
  // description must therefore be that of the object really stored at AValeur.
  const char* v = static_cast<const char*>(AValeur);
  switch (AType->Genre) {
    // Going through the described fields leaves out the padding between them. Padding bytes may
    // differ between two equal records, and writing them would make unchanged tables look changed.
    case tkRecord:
      for (const TInfoChampType& c : AType->Champs)
        EcrireValeurEssai(AFormateur, v + c.OffsetCpp, c.Type);
      return;
    // No length is written here, because the element count belongs to the type and is the same in
    // both images.
    case tkArray:
      for (size_t i = 0; i < AType->NombreElements; ++i)
        EcrireValeurEssai(AFormateur, v + i * AType->TypeElement->TailleCpp, AType->TypeElement);
      return;
    // The length goes before the elements to keep neighbouring arrays apart: without it, {1}
    // followed by {2, 3} would give the same bytes as {1, 2} followed by {3}. An empty array
    // writes just its zero length.
    case tkDynArray: {
      // The description's accessors are handed a non-const pointer, hence the cast; the array is
      // only read here.
      void* LTableau = const_cast<char*>(v);
      const size_t n = AType->TableauDynamique.Taille(LTableau);
      AFormateur.EcrireLongWord(uint32_t(n));
      for (size_t i = 0; i < n; ++i)
        EcrireValeurEssai(AFormateur, AType->TableauDynamique.Element(LTableau, i),
                          AType->TypeElement);
      return;
    }
    // Leaf types end the recursion and are left to the formatter's own encoding.
    default:
      AFormateur.EcrireValeur(AValeur, AType);
  }
}

// Every record of every table of the base, serialised table by table in
// number order.
inline std::vector<std::vector<uint8_t>> ImageTablesEssai(const TBaseXi& ABase) {
  // One byte vector per table, in the order of ABase.Tables(). TablesChangeesEssai compares by
  // position, so its result indexes that same list. An image taken before an operation and one
  // taken after it show which tables the operation touched.
  std::vector<std::vector<uint8_t>> r;
  for (TXiClientServeur_* t : ABase.Tables()) {
    // A new stream for each table keeps the images separate. It is declared before the formatter
    // that points to it, so it is destroyed after it.
    TMemoryStream LFlux;
    IPtr<TBinaryFormatter> f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
    for (uint32_t n : t->GetNumerosArticles()) {
      // The record's number is part of the image, so a record deleted and recreated with the same
      // content under another number counts as a change.
      f->EcrireLongWord(n);
      EcrireValeurEssai(*f, t->Enregistrement(n), t->Description().TypeInfo);
    }
    r.push_back(LFlux.Octets());
  }
  return r;
}

// The indices of the tables whose images differ.
inline std::vector<size_t> TablesChangeesEssai(const std::vector<std::vector<uint8_t>>& AAvant,
                                               const std::vector<std::vector<uint8_t>>& AApres) {
  std::vector<size_t> r;
  // Running to the longer of the two sizes reports a table present in one image only: with 3 and 4
  // tables, index 3 is returned. The size tests come first in the condition, so neither vector is
  // read past its end.
  for (size_t i = 0; i < std::max(AAvant.size(), AApres.size()); ++i)
    if (i >= AAvant.size() || i >= AApres.size() || AAvant[i] != AApres[i]) r.push_back(i);
  return r;
}

// The writer, noting each course write.
class TEcrivainNoteEssai : public TServiceCoursLocal {
 public:
  TS_CLASSE(TEcrivainNoteEssai, TServiceCoursLocal)
  TEcrivainNoteEssai(TListeProxiesServicesInvocables* AListe, TBaseXiSco* ABase,
                     std::vector<std::string>* AEcritures)
      : TServiceCoursLocal(AListe, nullptr, ABase), FEcritures(AEcritures) {}
  void DoModifierCours(uint32_t ANumeroCours, TypeCours& AContenuCours) override {
    // Noted before the inherited write, with the values as the caller passed them. The line thus
    // records the request, even if the write then throws.
    FEcritures->push_back(
        "Ecrire " + std::to_string(ANumeroCours) + " " + TexteEtatEssai(AContenuCours.Etat) + " " +
        std::to_string(AContenuCours.Place) + " " + TextePeriodeEssai(AContenuCours.Periode));
    TServiceCoursLocal::DoModifierCours(ANumeroCours, AContenuCours);
  }

 private:
  std::vector<std::string>* FEcritures;
};

// Stands in for the course facade that the placement service calls back. Each override leaves a
// line in the journal; some then do the work through the writer, the direct service or the
// placement service, while others stop at the line and return an empty refusal.
class TFacadePlacementEssai : public TServiceCoursEssai, public TNonApplicable_IServiceCours {
 public:
  TS_CLASSE(TFacadePlacementEssai, TServiceCoursEssai)
  TS_INTERFACES(IServiceCours)
  TFacadePlacementEssai(TListeProxiesServicesInvocables* AListe, TBaseXiSco* ABase,
                        TJournalCoursEssai* AJournal, IServiceCoursBasNiveau* AEcrivain,
                        IServiceCoursDirect* ADirect)
      : TServiceCoursEssai(AListe, ABase, AJournal), E(AEcrivain), D(ADirect) {}

  // The counter is fetched from the base at each call and the facade keeps no count of its own, so
  // it sees changes made to that counter elsewhere.
  TGestionCompteurVerrouillage* Compteur() {
    return B->GetCompteursVerrouillages()->PourCompactageCours();
  }
  void SuspendreCompactage() override {
    // Counted first, then noted, so the line carries the new depth: starting from 0, two calls
    // note "Suspendre 1" and "Suspendre 2". ReprendreCompactageCours follows the same order, and
    // the next resume ends with 1.
    Compteur()->IncCompteur(1, 0);
    J->Noter("Suspendre " + std::to_string(Compteur()->Compteur()));
  }
  // The course numbers serve the journal line only; no compaction is run on them here.
  void ReprendreCompactageCours(std::span<const uint32_t> ACours) override {
    Compteur()->IncCompteur(-1, 0);
    J->Noter("Reprendre " + NumerosEssai(ACours) + " " + std::to_string(Compteur()->Compteur()));
  }
  void ReprendreCompactage() override {
    // Adds the opposite of the current count, which brings any depth back to zero in one call: at
    // 3 it adds -3.
    Compteur()->IncCompteur(-Compteur()->Compteur(), 0);
    J->Noter("ReprendreTout");
  }
  TypeRefus Fractionner(uint32_t ACours, const TypeDomaineHebdomadaire& ADomaine,
                        const TypeModeAuto& AMode, uint32_t& ANumeroCree) override {
    J->Noter("Fractionner " + std::to_string(ACours));
    return D->Fractionner(ACours, ADomaine, AMode, ANumeroCree);
  }
  TypeRefus DeposerCours(const TypeDateEffet& ADate, uint32_t ACours, const TypeDomaine& ADomaine,
                         const TypeOptionsDeposeCours& AOptions) override {
    J->Noter("DeposerCours " + std::to_string(ACours));
    const uint32_t l[] = {ACours};
    // Goes straight to the placement service and not through Deposer below, so a single depose
    // leaves a "DeposerCours" line and no "Deposer" line from this facade.
    const TypeRefusMultiple m =
        Service<IServicePlacementCoursDirect>(B)->Deposer(ADate, l, ADomaine, {}, AOptions);
    TypeRefus r;
    // Merges the codes of all entries into one refusal. The indices of the refused courses are
    // dropped, as the list holds a single course.
    for (const TypeRefusUnCode& x : m) r.Inclure(x.CodeRefus);
    return r;
  }
  TypeObstaclesSuperposition PoserFils(const TypeDateEffet& ADate, uint32_t AFils,
                                       uint32_t APlaceRelative, const TypeGenrePeriode& AQuinzaine,
                                       uint32_t ADuree, const TypeDomaine& ADomaine,
                                       const TypeOptionsPlacementCours& AOptions,
                                       std::vector<uint32_t>& ACousinsGenants) override {
    J->Noter("PoserFils " + std::to_string(AFils));
    return Service<IServicePlacementCoursDirect>(B)->PoserFils(
        ADate, AFils, APlaceRelative, AQuinzaine, ADuree, ADomaine, AOptions, ACousinsGenants);
  }
  TypeRefusMultiple Deposer(const TypeDateEffet& ADate, std::span<const uint32_t> AListe,
                            const TypeDomaine& ADomaine,
                            const TypeOptionsDeposeCours& AOptions) override {
    J->Noter("Deposer " + NumerosEssai(AListe));
    return Service<IServicePlacementCoursDirect>(B)->Deposer(ADate, AListe, ADomaine, {}, AOptions);
  }
  TypeRefusMultiple Supprimer(const TypeDateEffet&, std::span<const uint32_t> AListe,
                              const TypeOptionsSuppressionCours&) override {
    J->Noter("Supprimer " + NumerosEssai(AListe));
    for (uint32_t c : AListe) {
      // Sons are deleted before their father, while the father can still be used to list them. For
      // father 7 with sons 8 and 9 the writer deletes 8, 9, then 7, under the single line
      // "Supprimer" for the list received.
      for (uint32_t f : B->XiCours()->ListerCoursFils(c)) E->DoSupprimerCours(f);
      E->DoSupprimerCours(c);
    }
    return {};
  }
  TypeRefusMultiple ModifierAlternance(std::span<const uint32_t> AListe,
                                       const TypeDomaineHebdomadaire&,
                                       uint32_t AAlternance) override {
    // The course records are left untouched, so a test must look for this call in the journal and
    // not in the courses' alternation. ModifierVerrou below works the same way.
    J->Noter("ModifierAlternance " + NumerosEssai(AListe) + " " + std::to_string(AAlternance));
    return {};
  }
  TypeRefusMultiple ModifierVerrou(std::span<const uint32_t> AListe, const TypeVerrou&) override {
    J->Noter("ModifierVerrou " + NumerosEssai(AListe));
    return {};
  }
  // The relation's weeks written as they are asked.
  TypeRefus SetDomaineRelationCoursRessource(const TypeDateEffet&, uint32_t ARelation,
                                             const TypeDomaineHebdomadaire& ADomaine,
                                             const TypeGenreRessource&, std::span<const uint32_t>,
                                             const TypeOptionsModifRessource&) override {
    // The whole relation is read first and just its weeks replaced, so that its course, resource
    // and other fields survive the write. The line is noted after the write, unlike in most
    // methods here.
    TypeRelationCoursRessource r;
    B->XiRelationCoursRessource()->LireExistant(ARelation, r);
    r.DomaineRelation = ADomaine;
    E->DoModifierRelationCoursRessource(ARelation, r);
    J->Noter("SetDomaineRelation " + std::to_string(ARelation) + " " +
             VersUtf8(TypeDomaine(ADomaine).ToString()));
    return {};
  }

 protected:
  void DeclarerProxies() override {
    // Registers the facade under IServiceCours, the slot that the fixture empties just before
    // creating it. A derived facade inherits this, so a fixture that creates one has to empty the
    // slot again first.
    RecenserProxy(CreerProxyServiceAssociation(IServiceCours::IID, nullptr));
  }

 private:
  // Neither pointer is owned: the fixture holds both services and must keep them alive as long as
  // the facade. E is its noting writer, so a course modified through it would also appear in
  // Ecritures.
  IServiceCoursBasNiveau* E;
  IServiceCoursDirect* D;
};

// The substitute facade: its make-room lock counted, the rest noted.
class TSubstitutPoseEssai : public TServiceCoursEssai, public TNonApplicable_IServiceSubstitut {
 public:
  TS_CLASSE(TSubstitutPoseEssai, TServiceCoursEssai)
  TS_INTERFACES(IServiceSubstitut)
  using TServiceCoursEssai::TServiceCoursEssai;
  void VerrouillerMajAnnulationsPourFairePlace() override { ++Verrou; }
  void DeverrouillerMajAnnulationsPourFairePlace() override { --Verrou; }
  // Neither counted nor noted: a call here leaves no trace for a test to check.
  void MettreAJourAnnulationsPourFairePlace(const TypeDomaine&) override {}
  void SupprimerAmenagementsALaSemaine(uint32_t c, bool AAnnulations, bool AMemos, bool AFairePlace,
                                       bool ASubstituts, const TypeDomaine&) override {
    // A flag adds its word only when true: course 5 with memos and substitutes gives
    // "SupprimerAmenagements 5 memos substituts". The weeks received are not part of the line.
    J->Noter("SupprimerAmenagements " + std::to_string(c) + (AAnnulations ? " annulations" : "") +
             (AMemos ? " memos" : "") + (AFairePlace ? " faireplace" : "") +
             (ASubstituts ? " substituts" : ""));
  }
  void AnnulerCours(uint32_t c, const TypeDomaine& d, const TypeCauseAnnulationCours& ACause,
                    uint32_t ANumeroCause, const TypeOptionsAnnulationCours&) override {
    J->Noter("AnnulerCours " + std::to_string(c) + " " + VersUtf8(d.ToString()) + " " +
             std::to_string(int(ACause)) + " " + std::to_string(ANumeroCause));
  }
  // Goes up on lock and down on unlock, so it is back at 0 once the calls balance. Oublier does
  // not reset it.
  int32_t Verrou = 0;

 protected:
  void DeclarerProxies() override {
    RecenserProxy(CreerProxyServiceAssociation(IServiceSubstitut::IID, nullptr));
  }
};

class TBasePlacementEssai : public TBaseCoursDirectEssai {
 public:
  TBasePlacementEssai() {
    // The references of the courses, made outside the tests' transactions.
    Base.CoursValide();
    Periode(1, 5);
    Periode(6, 40);
    TParametresAnnee* a = Base->ParametresAnnee();
    TypeDomaine LImpaires, LPaires;
    // Weeks 1, 3, ... 51 go to QZ1 and 2, 4, ... 52 to QZ2, 26 each. They run past week 40, where
    // the second period ends.
    for (int32_t s = 1; s <= 52; ++s) (s % 2 ? LImpaires : LPaires).AjouterSemaine(s);
    a->SetDomaineFrequence(int32_t(TypeFrequencePlace::QZ1), LImpaires);
    a->SetDomaineFrequence(int32_t(TypeFrequencePlace::QZ2), LPaires);
    // Both slots are emptied before the noting writer is created, so that it can take the place of
    // the writer set up by the base fixture.
    Proxies.SetProxy(IServiceCoursBasNiveau::IID, nullptr);
    Proxies.SetProxy(IServiceCoursLocal::IID, nullptr);
    EcrivainNote = Nouveau<TEcrivainNoteEssai>(&Proxies, &*Base, &Ecritures);
    Proxies.SetProxy(IServiceCours::IID, nullptr);
    // Must come after the writer, whose raw pointer it receives.
    FacadePose = Nouveau<TFacadePlacementEssai>(&Proxies, &*Base, &Journal, EcrivainNote.get(),
                                                Service.get());
    SubstitutPose = Nouveau<TSubstitutPoseEssai>(&Proxies, &*Base, &Journal);
    Placement = Nouveau<TServicePlacementCoursDirect>(&Proxies, nullptr, &*Base);
  }
  uint32_t PasDePlace() const { return Base->ParametresGrille()->GetPlacesParSemaine(); }
  // A simple course of duration 2 over weeks 1..40, in period AB, APoser.
  uint32_t Simple(TypeEtatCours AEtat = TypeEtatCours::APoser, uint32_t APlace = 0,
                  TypeGenrePeriode APeriode = TypeGenrePeriode::SemaineAB) {
    TypeCours c = Modele();
    c.Etat = AEtat;
    c.Periode = APeriode;
    c.Place = APlace;
    c.Fractionnable = true;
    // Only Pose and Impose keep the weeks given by Modele. With the default APoser the course is
    // created with an empty DomaineCours.
    if (AEtat != TypeEtatCours::Pose && AEtat != TypeEtatCours::Impose) c.DomaineCours.Vider();
    return Creer(c);
  }
  // A father of duration 4 with sons of duration 2 at relative places 0 and
  // 2, all of the father's state and weeks.
  uint32_t Pere(TypeEtatCours AEtat, uint32_t APlace, std::vector<uint32_t>& AFils,
                TypeGenrePeriode APeriode = TypeGenrePeriode::SemaineAB) {
    TypeCours p = Modele(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursPere);
    p.Duree = 4;
    p.Etat = AEtat;
    p.Place = APlace;
    p.Periode = APeriode;
    if (AEtat != TypeEtatCours::Pose && AEtat != TypeEtatCours::Impose) p.DomaineCours.Vider();
    // The father is created first because each son stores his number.
    const uint32_t n = Creer(p);
    for (uint32_t r : {0u, 2u}) {
      TypeCours f = Modele(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursFils);
      f.NumeroCoursPere = n;
      // A son's place is an offset from the father's: with the father at 10, offset 2 means place
      // 12. Two sons of duration 2 at 0 and 2 fill his 4 places exactly.
      f.Place = r;
      f.Etat = AEtat;
      f.Periode = APeriode;
      // Copied after the father's weeks may have been emptied, so sons of an unplaced father have
      // no weeks either.
      f.DomaineCours = p.DomaineCours;
      // Numbers are appended without clearing AFils, so a vector reused for a second father holds
      // four sons.
      AFils.push_back(Creer(f));
    }
    return n;
  }
  std::vector<std::string> Appels(const std::string& APrefixe) const {
    std::vector<std::string> r;
    for (const std::string& a : Journal.Appels)
      if (a.rfind(APrefixe, 0) == 0) r.push_back(a);
    return r;
  }
  void Oublier() {
    // Clears both records, typically between the setup and the step under test. The base's content
    // and the compaction counter stay as they are.
    Ecritures.clear();
    Journal.Appels.clear();
  }
  static TypeDateEffet Annuel() {
    TypeDateEffet d;
    d.InitAnnuel(true);
    return d;
  }

  // Declared before the writer that holds its address, and the writer before the facade that
  // points to it: members are destroyed in reverse order, so each outlives its user.
  std::vector<std::string> Ecritures;
  IPtr<TEcrivainNoteEssai> EcrivainNote;
  IPtr<TFacadePlacementEssai> FacadePose;
  IPtr<TSubstitutPoseEssai> SubstitutPose;
  IPtr<TServicePlacementCoursDirect> Placement;
};

}  // namespace tessaron::essai_placement
