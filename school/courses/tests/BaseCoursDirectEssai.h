// A school base for the tests of the course service: the low-level writer's
// fixture (BaseCoursLocalEssai.h), the course service itself, the base's
// lock counters, and recording stand-ins for what it reaches beyond this
// library: the engine's split (the course keeps the weeks, a new course of
// the same identifier takes the rest; refused on demand), the course
// facade's deletion and the substitute service's compactions.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "school/base/CompactageCours.h"
#include "school/base/CompteursVerrouillages.h"
#include "school/courses/ImplServiceSco_CoursDirect.h"
#include "school/courses/tests/BaseCoursLocalEssai.h"
#include "school/interfaces/timetable/ServiceSco_SubstitutDirect.h"
#include "school/model/structure/TableSco_Alternance.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_PeriodeCalendrier.h"
#include "school/model/structure/TableSco_Salle.h"
#include "school/model/structure/TableSco_Site.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"

namespace tessaron {

class TMoteurCoursEssai : public TAppelsMoteurCours {
 public:
  TS_CLASSE(TMoteurCoursEssai, TAppelsMoteurCours)
  TMoteurCoursEssai(TBaseXiSco* ABase, TServiceCoursLocal* AEcrivain, TJournalCoursEssai* AJournal)
      : TAppelsMoteurCours(ABase), B(ABase), E(AEcrivain), J(AJournal) {}
  TypeRefus FractionnerCours(uint32_t ACours, const TypeDomaine& ADomaine, TypeModeAuto,
                             uint32_t& ANouveau) override {
    J->Noter("Fractionner " + std::to_string(ACours) + " " + VersUtf8(ADomaine.ToString()));
    ANouveau = 0;
    TypeCours c;
    B->XiCours()->LireExistant(ACours, c);
    // With a course over weeks 1 to 40 and ADomaine 1 to 10, the copy n is created over 11 to 40
    // and the course is then cut to 1 to 10. The copy is detached from any parent, so it stands as
    // a simple course even when the source was a son.
    TypeCours n = c;
    n.DomainePotentiel = c.DomainePotentiel - ADomaine;
    n.DomaineCours = c.DomaineCours - ADomaine;
    n.Parente = TypeParenteCours::CoursSimple;
    n.NumeroCoursPere = 0;
    ANouveau = E->DoCreerCours(n);
    c.DomainePotentiel = c.DomainePotentiel * ADomaine;
    c.DomaineCours = c.DomaineCours * ADomaine;
    E->DoModifierCours(ACours, c);
    // Written, then refused: the caller must undo it.
    if (Refuser) return TypeRefus{CODE_REFUS_FRACTIONNEMENT};
    return {};
  }
  void MajSurCompactageCoursNumero(uint32_t AA, uint32_t AB) override {
    J->Noter("MajSurCompactage " + std::to_string(AA) + " " + std::to_string(AB));
  }
  // Set by a test to get the refusal after both writes; ANouveau then still holds the new course's
  // number. To fail before anything is written, put "Fractionner" in the journal's Echecs instead.
  bool Refuser = false;

 protected:
  ~TMoteurCoursEssai() override = default;

 private:
  TBaseXiSco* B;
  TServiceCoursLocal* E;
  TJournalCoursEssai* J;
};

// The course facade: the switch of the violations and the deletion of a
// course, through the writer.
class TFacadeCoursDirectEssai : public TFacadeCoursEssai {
 public:
  TS_CLASSE(TFacadeCoursDirectEssai, TFacadeCoursEssai)
  TFacadeCoursDirectEssai(TListeProxiesServicesInvocables* AListe, TBaseXiSco* ABase,
                          TJournalCoursEssai* AJournal, TServiceCoursLocal* AEcrivain)
      : TFacadeCoursEssai(AListe, ABase, AJournal), E(AEcrivain) {}
  TypeRefus SupprimerCours(const TypeDateEffet&, uint32_t ACours,
                           const TypeOptionsSuppressionCours&) override {
    J->Noter("Cours.SupprimerCours " + std::to_string(ACours));
    // Sons go first, so none is left pointing at a deleted parent. They are deleted through the
    // writer, so the journal holds one SupprimerCours note, for the course asked for. The date and
    // the options are ignored.
    for (uint32_t f : B->XiCours()->ListerCoursFils(ACours)) E->DoSupprimerCours(f);
    E->DoSupprimerCours(ACours);
    return {};
  }
  TServiceCoursLocal* E;
};

class TSubstitutsCompactageEssai : public TServiceCoursEssai,
                                   public TNonApplicable_IServiceSubstitutDirect {
 public:
  TS_CLASSE(TSubstitutsCompactageEssai, TServiceCoursEssai)
  TS_INTERFACES(IServiceSubstitutDirect)
  using TServiceCoursEssai::TServiceCoursEssai;
  // Nothing is compacted: a test checks the last word, "lies" or "tous", to see which scope the
  // service asked for.
  void CompacterTousSubstituts(bool ASeulementLiesANormaux) override {
    J->Noter(std::string("Substitut.CompacterTous ") + (ASeulementLiesANormaux ? "lies" : "tous"));
  }
  void CompacterSubstitut(uint32_t n) override {
    J->Noter("Substitut.Compacter " + std::to_string(n));
  }
  void TransfererAmenagementsCours(uint32_t a, uint32_t b, const TypeDomaine& d,
                                   const TypeTransfertAmenagements&) override {
    J->Noter("Substitut.TransfererAmenagements " + std::to_string(a) + " " + std::to_string(b) +
             " " + VersUtf8(d.ToString()));
  }

 protected:
  void DeclarerProxies() override {
    RecenserProxy(CreerProxyServiceAssociation(IServiceSubstitutDirect::IID, nullptr));
  }
};

class TBaseCoursDirectEssai : public TBaseCoursLocalEssai {
 public:
  TBaseCoursDirectEssai() {
    // The weekly alternation, which the courses over some weeks take.
    TypeAlternance h;
    Base->XiAlternance()->ValeursParDefaut(h);
    h.Code = u"H";
    h.OrigineCreation = OCA_Pre_H;
    // CreerArticle runs first, as the argument; the number it returns is then recorded as the
    // standard alternation of that origin.
    Base->XiAlternance()->SetNumeroStd(OCA_Pre_H, Base->XiAlternance()->CreerArticle(h));
    // The base constructor has already built a TFacadeCoursEssai that declares this interface. Its
    // entry is cleared so that the facade able to delete courses, created next, answers for
    // IServiceCours.
    Proxies.SetProxy(IServiceCours::IID, nullptr);
    Facade = Nouveau<TFacadeCoursDirectEssai>(&Proxies, &*Base, &Journal, Ecrivain.get());
    Substituts = Nouveau<TSubstitutsCompactageEssai>(&Proxies, &*Base, &Journal);
    Service = Nouveau<TServiceCoursDirect>(&Proxies, nullptr, &*Base);
    Moteur = CreerNonCompte<TMoteurCoursEssai>(&*Base, Ecrivain.get(), &Journal);
    // The returned pointer is dropped on purpose: Compteur finds the object again through the
    // base.
    CreerNonCompte<TCompteursVerrouillagesNebrix>(&*Base,
                                                  std::make_unique<TGestionCompteurVerrouillage>(),
                                                  std::make_unique<TGestionCompteurVerrouillage>());
  }
  int32_t Compteur() const {
    return Base->GetCompteursVerrouillages()->PourCompactageCours()->Compteur();
  }
  // A period of the (only) calendar of the table over AP to AD.
  uint32_t Periode(int32_t AP, int32_t AD, bool ACloturee = false) {
    // Defaults are filled in first, then overwritten field by field. The label comes from the
    // first week alone, so Periode(1, 10) and Periode(1, 20) are both called "P1".
    TypePeriodeCalendrier p;
    Base->XiPeriodeCalendrier()->ValeursParDefaut(p);
    p.Libelle = u"P" + IntVersTexte(AP);
    p.DomainePeriode = SemainesDe(AP, AD);
    p.EstCloturee = ACloturee;
    return Base->XiPeriodeCalendrier()->CreerArticle(p);
  }
  static UString IntVersTexte(int32_t v) {
    const std::string s = std::to_string(v);
    return UString(s.begin(), s.end());
  }
  uint32_t Site(const UString& ANom) {
    TypeSite s;
    Base->XiSite()->ValeursParDefaut(s);
    s.Nom = ANom;
    return Base->XiSite()->CreerArticle(s);
  }
  uint32_t NouvelleSalle() {
    // The first room creates the site and later ones share it; 0 means not created yet. Rooms are
    // named S1, S2 and so on.
    if (!FSite) FSite = Site(u"SITE");
    TypeSalle s;
    Base->XiSalle()->ValeursParDefaut(s);
    s.Nom = u"S" + IntVersTexte(++FSalles);
    s.NumeroSite = FSite;
    return Base->XiSalle()->CreerArticle(s);
  }
  // A relation of the course to the room over ADomaine, through the writer.
  uint32_t Salle(uint32_t ACours, const TypeDomaine& ADomaine, uint32_t ASalle) {
    const TypeCours c = Lire(ACours);
    TypeRelationCoursRessource r;
    Base->XiRelationCoursRessource()->ValeursParDefaut(r);
    r.NumeroCours = ACours;
    r.GenreRessource = TypeGenreRessource::Salle;
    r.NumeroRessource = ASalle;
    // Takes the empty subject when the base has one, and the course's own subject when
    // NumeroMatiereVide gives 0.
    r.NumeroMatiere = Base->XiMatiere()->NumeroMatiereVide()
                          ? Base->XiMatiere()->NumeroMatiereVide()
                          : c.NumeroMatiere;
    r.NumeroAlternance = c.NumeroAlternance;
    r.DomaineRelation = ADomaine;
    return Ecrivain->DoCreerRelationCoursRessource(r);
  }

  IPtr<TFacadeCoursDirectEssai> Facade;
  // Hides the base fixture's member of the same name, which records the substitution relations and
  // is still reachable as TBaseCoursLocalEssai::Substituts.
  IPtr<TSubstitutsCompactageEssai> Substituts;
  IPtr<TServiceCoursDirect> Service;
  TMoteurCoursEssai* Moteur = nullptr;
  uint32_t FSite = 0;
  int32_t FSalles = 0;
};

}  // namespace tessaron
