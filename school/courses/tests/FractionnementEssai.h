// A school base for the split and transfer of courses: the course service's
// fixture (school/courses/tests/BaseCoursDirectEssai.h) with the engine's
// answers installed in place of the recording ones, and test services for
// what a split and a transfer call, each noting its call in the journal and
// making the least table change the operation stands for:
// - the course facade: compaction suspended and resumed (counted), courses
//   taken off the grid over weeks;
// - the course service's duplication: a copy of the model over the weeks
//   (none on demand);
// - the placement service's change of weeks;
// - the substitute services: arrangements moved (noted), substitutes split
//   (a copy over the weeks) or shortened, room made and courses cancelled
//   (noted);
// - the cancellations (a row per call), memos (noted) and the deletion of a
//   history course (noted).
// A call named in Journal.Echecs raises after noting itself; RefusDepose and
// RefusModifierDomaine make those two refuse.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/courses/tests/BaseCoursDirectEssai.h"
#include "school/engine/AppelsMoteurCours.h"
#include "school/interfaces/timetable/ServiceSco_AnnulationCours.h"
#include "school/interfaces/timetable/ServiceSco_CoursHistorique.h"
#include "school/interfaces/timetable/ServiceSco_MemoCours.h"
#include "school/interfaces/timetable/ServiceSco_PlacementCoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/timetable/TableSco_AbsenceRessource.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_RelationCoursSubstitut.h"
#include "school/queries/core/RequetesPlaces.h"
#include "school/queries/structure/RequetesAlternance.h"

namespace tessaron {

// The services below and the tests' expected calls both use this text, so they compare equal. Some
// tests also write it out, as [1..10] for weeks 1 to 10 or [] for no week, and so depend on its
// exact form.
inline std::string DomaineFractEssai(const TypeDomaine& d) {
  return VersUtf8(d.ToString());
}

class TFacadeFractEssai : public TFacadeCoursDirectEssai {
 public:
  TS_CLASSE(TFacadeFractEssai, TFacadeCoursDirectEssai)
  using TFacadeCoursDirectEssai::TFacadeCoursDirectEssai;
  // The count goes up only after the call is noted: when the journal makes this call raise,
  // nothing counts as suspended.
  void SuspendreCompactage() override {
    J->Noter("Cours.SuspendreCompactage");
    ++Suspensions;
  }
  void ReprendreCompactage() override {
    // The count goes down before the call is noted, so it is right even if the journal raises. A
    // balanced run ends at 0; a value above 0 is a suspension never given back, a value below 0
    // one given back twice.
    --Suspensions;
    J->Noter("Cours.ReprendreCompactage");
  }
  // Takes the weeks off the placed ones and leaves the potential weeks alone. The effect date is
  // ignored, and of the options only cAutoriserDeposeVerrouilles shows in the journal, as the
  // ending verrouilles.
  TypeRefusMultiple Deposer(const TypeDateEffet&, std::span<const uint32_t> AListe,
                            const TypeDomaine& ADomaine,
                            const TypeOptionsDeposeCours& AOptions) override {
    J->Noter("Cours.Deposer " + NumerosEssai(AListe) + " " + DomaineFractEssai(ADomaine) +
             (AOptions.Contient(cAutoriserDeposeVerrouilles) ? " verrouilles" : ""));
    // The refusal comes after the call is noted and before the loop, so no course of the list is
    // changed.
    if (RefusDepose) return {{CODE_REFUS_COURS_VERROUILLE, {0}}};
    for (uint32_t n : AListe) {
      TypeCours c;
      B->XiCours()->LireExistant(n, c);
      c.DomaineCours = c.DomaineCours - ADomaine;
      // A course goes back to APoser only when no placed week is left. Placed over 1 to 40 and
      // taken off 1 to 10, it keeps 11 to 40 and its state; taken off 1 to 40, it becomes APoser.
      if (c.DomaineCours.EstVide()) c.Etat = TypeEtatCours::APoser;
      E->DoModifierCours(n, c);
    }
    return {};
  }
  int32_t Suspensions = 0;
  bool RefusDepose = false;
};

// Only Dupliquer is replaced. Fractionner stays that of TServiceCoursDirect, so a test can run the
// course service's split over these copies.
class TCoursDirectFractEssai : public TServiceCoursDirect {
 public:
  TS_CLASSE(TCoursDirectFractEssai, TServiceCoursDirect)
  TCoursDirectFractEssai(TListeProxiesServicesInvocables* AListe, TBaseXiSco* ABase,
                         TJournalCoursEssai* AJournal, TServiceCoursLocal* AEcrivain)
      : TServiceCoursDirect(AListe, nullptr, ABase), J(AJournal), E(AEcrivain) {}
  // Answers one new number per model, in the order of the list. The two unnamed number parameters
  // are neither used nor noted.
  std::vector<uint32_t> Dupliquer(std::span<const uint32_t> AModeles, uint32_t,
                                  const TypeDomaineHebdomadaire& ADomaine, int32_t,
                                  const TypeModeDuplicationCours& AMode) override {
    const TypeDomaine d(ADomaine);
    J->Noter("CoursDirect.Dupliquer " + NumerosEssai(AModeles) + " " + DomaineFractEssai(d) + " " +
             std::to_string(int(AMode)));
    std::vector<uint32_t> r;
    // An empty list here, against a list of zeros as long as the models below: the caller must
    // take both as no course made. This one wins when both flags are set.
    if (SansDuplicata) return r;
    // As the course service answers a model it could not duplicate.
    if (DuplicataRefuse) return std::vector<uint32_t>(AModeles.size(), 0);
    for (uint32_t m : AModeles) {
      TypeCours c;
      FBase->XiCours()->LireExistant(m, c);
      // The copy starts from the whole row of the model, so its number is cleared before it is
      // created as a course of its own.
      c.Ident = 0;
      c.DomainePotentiel = d;
      // The potential weeks become those asked for, while the placed ones are only those the model
      // already had among them. For weeks 11 to 40, a model placed over 1 to 40 gives a copy
      // placed over 11 to 40; one placed over 1 to 10 gives a copy with nothing placed, set to
      // APoser.
      c.DomaineCours = c.DomaineCours * d;
      if (c.DomaineCours.EstVide()) c.Etat = TypeEtatCours::APoser;
      r.push_back(E->DoCreerCours(c));
    }
    return r;
  }
  bool SansDuplicata = false;
  bool DuplicataRefuse = false;

 private:
  TJournalCoursEssai* J;
  TServiceCoursLocal* E;
};

class TSubstitutsFractEssai : public TSubstitutsCompactageEssai {
 public:
  TS_CLASSE(TSubstitutsFractEssai, TSubstitutsCompactageEssai)
  TSubstitutsFractEssai(TListeProxiesServicesInvocables* AListe, TBaseXiSco* ABase,
                        TJournalCoursEssai* AJournal, TServiceCoursLocal* AEcrivain)
      : TSubstitutsCompactageEssai(AListe, ABase, AJournal), E(AEcrivain) {}
  // Creates a copy limited to the weeks that the substitute and ADomaine share, and answers its
  // number. The substitute itself is not shortened here, and ANormal is only noted.
  uint32_t FractionnerSubstitutNumero(uint32_t ASubstitut, const TypeDomaine& ADomaine,
                                      uint32_t ANormal) override {
    J->Noter("Substitut.FractionnerSubstitut " + std::to_string(ASubstitut) + " " +
             DomaineFractEssai(ADomaine) + " " + std::to_string(ANormal));
    TypeCours c;
    B->XiCours()->LireExistant(ASubstitut, c);
    c.Ident = 0;
    c.DomainePotentiel = c.DomainePotentiel * ADomaine;
    c.DomaineCours = c.DomaineCours * ADomaine;
    return E->DoCreerCours(c);
  }
  // Shortens the substitute whatever the forcing says: ADeposePar and AForcer go to the journal
  // and change nothing else.
  TypeDomaine EnleverDomaineSubstitut(uint32_t ASubstitut, const TypeDomaine& ADomaine,
                                      uint32_t ADeposePar,
                                      const TypeForcageSubstitut& AForcer) override {
    J->Noter("Substitut.EnleverDomaine " + std::to_string(ASubstitut) + " " +
             DomaineFractEssai(ADomaine) + " " + std::to_string(ADeposePar) + " " +
             std::to_string(int(AForcer)));
    TypeCours c;
    B->XiCours()->LireExistant(ASubstitut, c);
    // The answer is the weeks really lost, so it must be worked out before the potential weeks are
    // reduced. A substitute over 1 to 40 asked to lose 11 to 52 answers 11 to 40.
    const TypeDomaine r = c.DomainePotentiel * ADomaine;
    c.DomainePotentiel = c.DomainePotentiel - ADomaine;
    c.DomaineCours = c.DomaineCours - ADomaine;
    E->DoModifierCours(ASubstitut, c);
    return r;
  }

 private:
  TServiceCoursLocal* E;
};

// The placement, substitute, cancellation, memo and history services.
class TServicesFractEssai : public TServiceCoursEssai,
                            public TNonApplicable_IServicePlacementCoursDirect,
                            public TNonApplicable_IServiceSubstitut,
                            public TNonApplicable_IServiceAnnulationCours,
                            public TNonApplicable_IServiceMemoCours,
                            public TNonApplicable_IServiceCoursHistorique {
 public:
  TS_CLASSE(TServicesFractEssai, TServiceCoursEssai)
  TS_INTERFACES(IServicePlacementCoursDirect, IServiceSubstitut, IServiceAnnulationCours,
                IServiceMemoCours, IServiceCoursHistorique)
  TServicesFractEssai(TListeProxiesServicesInvocables* AListe, TBaseXiSco* ABase,
                      TJournalCoursEssai* AJournal, TServiceCoursLocal* AEcrivain)
      : TServiceCoursEssai(AListe, ABase, AJournal), E(AEcrivain) {}

  // Changes the weeks of each course of the list. As in Deposer, a refusal is answered after the
  // noting and before any course is touched.
  TypeRefusMultiple ModifierDomaine(const TypeDateEffet&, std::span<const uint32_t> AListe,
                                    const TypeDomaine& AAjoute, const TypeDomaine& AEnleve,
                                    uint32_t, const TypeModeModifDomaine& AMode) override {
    J->Noter("Placement.ModifierDomaine " + NumerosEssai(AListe) + " +" +
             DomaineFractEssai(AAjoute) + " -" + DomaineFractEssai(AEnleve) + " " +
             std::to_string(int(AMode)));
    if (RefusModifierDomaine) return {{CODE_REFUS_CONDITIONS_SPECIFIQUES, {0}}};
    for (uint32_t n : AListe) {
      TypeCours c;
      B->XiCours()->LireExistant(n, c);
      // Weeks are added first and removed after, so a week given in both ends up removed.
      // Potential weeks 1 to 40 with 11 to 52 removed become 1 to 10; the weeks the course never
      // had make no difference.
      c.DomainePotentiel = (c.DomainePotentiel + AAjoute) - AEnleve;
      // Added weeks do not become placed ones. The state is left alone even when no placed week
      // remains: a course placed over 11 to 40 that loses them stays Pose until Deposer sets it to
      // APoser, which lets a test see whether the split made that call.
      c.DomaineCours = c.DomaineCours - AEnleve;
      E->DoModifierCours(n, c);
    }
    return {};
  }
  // Noted only: no row is written, and the options are left out of the journal.
  void AnnulerCours(uint32_t ACours, const TypeDomaine& ADomaine,
                    const TypeCauseAnnulationCours& ACause, uint32_t ANumeroCause,
                    const TypeOptionsAnnulationCours&) override {
    J->Noter("Substitut.AnnulerCours " + std::to_string(ACours) + " " +
             DomaineFractEssai(ADomaine) + " " + std::to_string(int(ACause)) + " " +
             std::to_string(ANumeroCause));
  }
  void FairePlaceRessource(const TypeGenreRessource& AGenre, uint32_t ARessource,
                           const TypeDomaine& ADomaine, uint32_t APlace, uint32_t ADuree,
                           uint32_t ACours, const TypeForcageSubstitut& AForcer) override {
    J->Noter("Substitut.FairePlace " + std::to_string(int(AGenre)) + " " +
             std::to_string(ARessource) + " " + DomaineFractEssai(ADomaine) + " " +
             std::to_string(APlace) + " " + std::to_string(ADuree) + " " + std::to_string(ACours) +
             " " + std::to_string(int(AForcer)));
  }
  // Each call adds its own row, even for a course and cause that already have one, so a test can
  // count the calls in the table as well as in the journal.
  void AjouterPourLeCours(uint32_t ACours, const TypeCauseAnnulationCours& ACause,
                          uint32_t ANumeroCause, const TypeDomaine& ADomaine) override {
    J->Noter("Annulation.Ajouter " + std::to_string(ACours) + " " + std::to_string(int(ACause)) +
             " " + DomaineFractEssai(ADomaine));
    TypeAnnulationCours a;
    a.NumeroCours = ACours;
    a.GenreCauseAnnulation = ACause;
    a.NumeroCauseAnnulation = ANumeroCause;
    a.DomaineAnnulation = ADomaine;
    B->XiAnnulationCours()->CreerArticle(a);
  }
  void Enlever(uint32_t ACours, const TypeDomaine& ADomaine) override {
    J->Noter("Memo.Enlever " + std::to_string(ACours) + " " + DomaineFractEssai(ADomaine));
  }
  void Remplacer(uint32_t ACours, const TypeDomaine& ADomaine, std::span<const UString> ALibelles,
                 std::span<const TypeDomaine> ADomaines) override {
    std::string s = "Memo.Remplacer " + std::to_string(ACours) + " " + DomaineFractEssai(ADomaine);
    // The two lists are read side by side, so ADomaines must be at least as long as ALibelles.
    for (size_t k = 0; k < ALibelles.size(); ++k)
      s += " " + VersUtf8(ALibelles[k]) + DomaineFractEssai(ADomaines[k]);
    J->Noter(s);
  }
  // Does nothing and is not noted, so a test cannot tell from the journal whether it was called.
  void TransfererDeCoursEtDomaineSurCoursPourDomaineSansVerificationDomaine(
      uint32_t, const TypeDomaine&, uint32_t, const TypeDomaine&) override {}
  std::vector<uint32_t> Historiser(uint32_t, const TypeDomaine&,
                                   const TypeOptionsHistorisation&) override {
    return {};
  }
  // The course stays in the table; a test sees the deletion only in the journal, with the ending
  // conserver when AConserver is true.
  void Supprimer(uint32_t ACours, const TypeDomaine& ADomaine, uint32_t ADeposePar,
                 bool AConserver) override {
    J->Noter("CoursHistorique.Supprimer " + std::to_string(ACours) + " " +
             DomaineFractEssai(ADomaine) + " " + std::to_string(ADeposePar) +
             (AConserver ? " conserver" : ""));
  }
  bool RefusModifierDomaine = false;

 protected:
  // Registers a proxy for each interface this class declares in TS_INTERFACES. An interface added
  // there needs its identifier here too, so that callers can find it in the list.
  void DeclarerProxies() override {
    for (const TGUID& g :
         {IServicePlacementCoursDirect::IID, IServiceSubstitut::IID, IServiceAnnulationCours::IID,
          IServiceMemoCours::IID, IServiceCoursHistorique::IID})
      RecenserProxy(CreerProxyServiceAssociation(g, nullptr));
  }

 private:
  TServiceCoursLocal* E;
};

class TBaseFractEssai : public TBaseCoursDirectEssai {
 public:
  TBaseFractEssai() {
    // These entries still lead to the services of the parent fixture. They are emptied before the
    // services below are built on the same list, so that calls go to the new ones.
    for (const TGUID& g :
         {IServiceCours::IID, IServiceCoursDirect::IID, IServiceCorrectionCoursDirect::IID,
          IServiceSubstitutDirect::IID, IServiceMemoCours::IID, IServiceCoursHistorique::IID})
      Proxies.SetProxy(g, nullptr);
    FacadeFract = Nouveau<TFacadeFractEssai>(&Proxies, &*Base, &Journal, Ecrivain.get());
    CoursFract = Nouveau<TCoursDirectFractEssai>(&Proxies, &*Base, &Journal, Ecrivain.get());
    SubstitutsFract = Nouveau<TSubstitutsFractEssai>(&Proxies, &*Base, &Journal, Ecrivain.get());
    Services = Nouveau<TServicesFractEssai>(&Proxies, &*Base, &Journal, Ecrivain.get());
    // The parent fixture's recording engine is let go before the engine's own answers are
    // installed. A split asked of the course service then runs the engine and is not merely noted.
    Moteur = nullptr;
    InstallerAppelsMoteurCours(&*Base);
    // The courses' subject as the empty one and the alternation of origin
    // 1, which the relations of history courses take.
    Base->XiMatiere()->SetNumeroMatiereVide(Base.CoursValide().NumeroMatiere);
    TypeAlternance a;
    Base->XiAlternance()->ValeursParDefaut(a);
    a.Code = u"V";
    a.OrigineCreation = OCA_Vide;
    // The row is created first, and its number is then kept as the standard one for OCA_Vide.
    Base->XiAlternance()->SetNumeroStd(OCA_Vide, Base->XiAlternance()->CreerArticle(a));
  }

  // A weekly course of that status over weeks AP to AD, placed (at place 2)
  // over APoseP to APoseD when APoseP is not 0.
  uint32_t Cours(TypeStatutCours AStatut, int32_t AP, int32_t AD, int32_t APoseP = 0,
                 int32_t APoseD = 0, TypeParenteCours AParente = TypeParenteCours::CoursSimple) {
    TypeCours c = Modele(AStatut, AParente, AP, AD);
    // APoseP alone decides whether the course is placed. Weeks 1 to 40 with 11 to 40 placed give
    // state Pose at place 2; with APoseP at 0 there are no placed weeks, the state is APoser and
    // the place 0.
    c.DomaineCours = APoseP ? SemainesDe(APoseP, APoseD) : TypeDomaine();
    c.Etat = APoseP ? TypeEtatCours::Pose : TypeEtatCours::APoser;
    c.Place = APoseP ? 2 : 0;
    c.Periode = TypeGenrePeriode::SemaineAB;
    // The alternation is worked out from the course itself, so this comes after its weeks, place
    // and period are filled in.
    c.NumeroAlternance = Base->RequetesAlternance()->AlternanceDuCours(c);
    return Creer(c);
  }
  uint32_t Normal(int32_t AP, int32_t AD, int32_t APoseP = 0, int32_t APoseD = 0) {
    return Cours(TypeStatutCours::EnseignementNormal, AP, AD, APoseP, APoseD);
  }
  uint32_t Historique(int32_t AP, int32_t AD, int32_t APoseP = 0, int32_t APoseD = 0) {
    return Cours(TypeStatutCours::EnseignementHistorique, AP, AD, APoseP, APoseD);
  }
  // A son of APere with its weeks.
  uint32_t Fils(uint32_t APere) {
    // The father is read back from the table, so it must exist already. The son takes its weeks
    // and state as they are now; a later change to the father does not reach the son through this
    // method.
    const TypeCours p = Lire(APere);
    TypeCours c = Modele(p.StatutCours, TypeParenteCours::CoursFils);
    c.DomaineCours = p.DomaineCours;
    c.DomainePotentiel = p.DomainePotentiel;
    c.NumeroCoursPere = APere;
    c.Etat = p.Etat;
    c.NumeroAlternance = Base->RequetesAlternance()->AlternanceDuCours(c);
    return Creer(c);
  }
  // Both courses are plain numbers, so the compiler does not catch a swap: the normal course comes
  // first. A history course is passed as the substitute. The row goes straight to the table,
  // without the writer.
  uint32_t RelationSubstitut(uint32_t ANormal, uint32_t ASubstitut, const TypeDomaine& ADomaine) {
    TypeRelationCoursSubstitut r;
    r.NumeroCoursNormal = ANormal;
    r.NumeroCoursSubstitut = ASubstitut;
    r.Domaine = ADomaine;
    return Base->XiRelationCoursSubstitut()->CreerArticle(r);
  }
  std::vector<std::string> AppelsCommencantPar(const std::string& ADebut) const {
    std::vector<std::string> r;
    for (const std::string& a : Journal.Appels)
      if (a.rfind(ADebut, 0) == 0) r.push_back(a);
    return r;
  }
  int32_t NbCours() { return Base->XiCours()->NbArticles(); }
  uint32_t Classe() {
    TypeClasse c;
    Base->XiClasse()->ValeursParDefaut(c);
    // The counter gives each class its own name, C1 then C2, within one fixture.
    c.Nom = u"C" + IntVersTexte(++FNoms);
    return FRefs.Creer(Base->XiClasse(), c);
  }
  // An absence of the class (of a class of its own when 0), over places
  // ADebut to AFin of week ASemaine.
  uint32_t Absence(uint32_t AClasse = 0, int32_t ASemaine = 1, uint32_t ADebut = 0,
                   uint32_t AFin = 0) {
    TypeAbsenceRessource a;
    a.GenreRessource = TypeGenreRessource::Classe;
    // Each call without a class creates a new one, so two such absences never concern the same
    // class.
    a.NumeroRessource = AClasse ? AClasse : Classe();
    // ADebut and AFin count within the week and are turned into places of the whole year. With the
    // defaults, both ends are the same place of week 1.
    a.PlaceDebut = uint32_t(Base->RequetesPlaces()->PlaceAbsolueDeSemaine(ADebut, ASemaine));
    a.PlaceFin = uint32_t(Base->RequetesPlaces()->PlaceAbsolueDeSemaine(AFin, ASemaine));
    return FRefs.Creer(Base->XiAbsenceRessource(), a);
  }
  // A relation of the course to the resource over ADomaine, through the
  // writer.
  uint32_t Relier(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource,
                  const TypeDomaine& ADomaine) {
    TypeRelationCoursRessource r;
    Base->XiRelationCoursRessource()->ValeursParDefaut(r);
    r.NumeroCours = ACours;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.DomaineRelation = ADomaine;
    // The alternation is copied from the stored course, which must therefore exist. The subject is
    // the empty one chosen in the constructor.
    r.NumeroAlternance = Lire(ACours).NumeroAlternance;
    r.NumeroMatiere = Base->XiMatiere()->NumeroMatiereVide();
    return Ecrivain->DoCreerRelationCoursRessource(r);
  }

  TReferencesRequisesEssai FRefs;
  int32_t FNoms = 0;

  // Kept under their own types so that a test can set their refusal flags and read the suspension
  // count. All four write to the same Journal, which gives one order for calls made across
  // services.
  IPtr<TFacadeFractEssai> FacadeFract;
  IPtr<TCoursDirectFractEssai> CoursFract;
  IPtr<TSubstitutsFractEssai> SubstitutsFract;
  IPtr<TServicesFractEssai> Services;
};

}  // namespace tessaron
