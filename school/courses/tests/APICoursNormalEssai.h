// A school base for the tests of the course facade and of course creation:
// the course service's fixture (BaseCoursDirectEssai.h) with the real
// facade (TAPICoursNormal) and, around them, recording stand-ins for what
// may be absent: the placement service (raising EOperationNonApplicable on
// demand), the resource service (its relations written through the writer,
// or a refusal given), the substitute facade's cancellation lock and a
// history that writes a course, so that a rollback shows. The course
// service itself can refuse or fail chosen courses on deletion, answer a
// duplication with given numbers, refuse the duplication of a course alone
// and fail the alternation of a course.
// Every event of the base's publisher is kept as its words joined by
// spaces.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "school/courses/APICoursNormal.h"
#include "school/courses/tests/BaseCoursDirectEssai.h"
#include "school/interfaces/timetable/ServiceSco_CoursHistorique.h"
#include "school/interfaces/timetable/ServiceSco_PlacementCoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_RessourceCoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/structure/TableSco_Alternance.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Modalite.h"
#include "school/model/structure/TableSco_Ponderation.h"

namespace tessaron {

class TPlacementApiEssai : public TServiceCoursEssai,
                           public TNonApplicable_IServicePlacementCoursDirect {
 public:
  TS_CLASSE(TPlacementApiEssai, TServiceCoursEssai)
  TS_INTERFACES(IServicePlacementCoursDirect)
  using TServiceCoursEssai::TServiceCoursEssai;
  TypeObstaclesSuperposition Placer(const TypeDateEffet&, uint32_t ACours, uint32_t APlace,
                                    const TypeGenrePeriode&, uint32_t ADuree, const TypeDomaine& d,
                                    const TypeDomaine&, const TypeOptionsPlacementCours&,
                                    std::vector<uint32_t>&, uint32_t&, TypeRefus&) override {
    // The words and their order are compared literally by the cancellation study's test: course 1
    // at place 3 for 2 gives "Placement.Placer 1 3 2 " and the weeks.
    J->Noter("Placement.Placer " + std::to_string(ACours) + " " + std::to_string(APlace) + " " +
             std::to_string(ADuree) + " " + VersUtf8(d.ToString()));
    // Raised after the note but before the write, so a refused placement shows in the journal
    // while the course keeps its place.
    if (Refuser) throw EOperationNonApplicable(u"placement impossible");
    // What a placement study leaves behind: the course placed.
    TypeCours c;
    // The record is read whole and only Place is changed. The duration asked for is noted but
    // never written to the course.
    B->XiCours()->LireExistant(ACours, c);
    c.Place = APlace;
    B->XiCours()->Modifier(ACours, c);
    return {};
  }
  // While true, each call to Placer raises, until the test sets it back.
  bool Refuser = false;

 protected:
  void DeclarerProxies() override {
    RecenserProxy(CreerProxyServiceAssociation(IServicePlacementCoursDirect::IID, nullptr));
  }
};

class TRessourcesApiEssai : public TServiceCoursEssai,
                            public TNonApplicable_IServiceRessourceCoursDirect {
 public:
  TS_CLASSE(TRessourcesApiEssai, TServiceCoursEssai)
  TS_INTERFACES(IServiceRessourceCoursDirect)
  TRessourcesApiEssai(TListeProxiesServicesInvocables* AListe, TBaseXiSco* ABase,
                      TJournalCoursEssai* AJournal, IServiceCoursBasNiveau* AEcrivain)
      : TServiceCoursEssai(AListe, ABase, AJournal), E(AEcrivain) {}
  // Adds one relation for each pair of course and replacement: two courses and three replacements
  // give six. The resources to be replaced are ignored, so no relation is removed, and an empty
  // replacement list writes nothing.
  TypeRefusMultiple ModifierRessources(const TypeDateEffet&, std::span<const uint32_t> AListeCours,
                                       const TypeGenreRessource& AGenre,
                                       const std::vector<uint32_t>&,
                                       const std::vector<uint32_t>& ARemplacantes,
                                       const TypeDomaineHebdomadaire& d,
                                       const TypeOptionsModifRessource&) override {
    J->Noter("Ressource.ModifierRessources " + NumerosEssai(AListeCours) + " " +
             std::to_string(int(AGenre)) + " " + NumerosEssai(ARemplacantes));
    TypeRefusMultiple r;
    if (Refuser) {
      // The refusal carries index 0 whatever the length of the list, and no relation has been
      // written yet.
      AjouterRefusMultiple(r, CODE_REFUS_CONDITIONS_SPECIFIQUES, 0);
      return r;
    }
    for (uint32_t c : AListeCours)
      for (uint32_t n : ARemplacantes) {
        const TypeCours k = B->XiCours()->Article(c);
        TypeRelationCoursRessource x;
        // The defaults come first because they fill the record; set later, they could overwrite
        // the fields below.
        B->XiRelationCoursRessource()->ValeursParDefaut(x);
        x.NumeroCours = c;
        x.GenreRessource = AGenre;
        x.NumeroRessource = n;
        // Subject and alternation are copied from the course as it stands now, so the relation
        // agrees with its course at creation.
        x.NumeroMatiere = k.NumeroMatiere;
        x.NumeroAlternance = k.NumeroAlternance;
        x.DomaineRelation = d;
        E->DoCreerRelationCoursRessource(x);
      }
    return r;
  }
  // Only noted: the relation itself stays as it was.
  void ModifierPrecisionDeRelation(uint32_t ARelation, const TypePrecisionsRelation&, uint32_t,
                                   uint32_t, uint32_t, const UString& ANom) override {
    J->Noter("Ressource.ModifierPrecisionDeRelation " + std::to_string(ARelation) + " " +
             VersUtf8(ANom));
  }
  bool Refuser = false;
  // Not owned; the fixture passes its own writer, which must outlive this service.
  IServiceCoursBasNiveau* E;

 protected:
  void DeclarerProxies() override {
    RecenserProxy(CreerProxyServiceAssociation(IServiceRessourceCoursDirect::IID, nullptr));
  }
};

class TSubstitutApiEssai : public TServiceCoursEssai, public TNonApplicable_IServiceSubstitut {
 public:
  TS_CLASSE(TSubstitutApiEssai, TServiceCoursEssai)
  TS_INTERFACES(IServiceSubstitut)
  using TServiceCoursEssai::TServiceCoursEssai;
  void VerrouillerMajAnnulationsPourFairePlace() override {
    ++Verrou;
    J->Noter("Substitut.Verrouiller");
  }
  void DeverrouillerMajAnnulationsPourFairePlace() override {
    --Verrou;
    J->Noter("Substitut.Deverrouiller");
  }
  // Locks minus unlocks: 0 once every lock is released, 1 if one is still held, and -1 if an
  // unlock came without its lock.
  int32_t Verrou = 0;

 protected:
  void DeclarerProxies() override {
    RecenserProxy(CreerProxyServiceAssociation(IServiceSubstitut::IID, nullptr));
  }
};

// The history: with Copier, each course historised copied as a history
// course.
class THistoriqueApiEssai : public TServiceCoursEssai,
                            public TNonApplicable_IServiceCoursHistorique {
 public:
  TS_CLASSE(THistoriqueApiEssai, TServiceCoursEssai)
  TS_INTERFACES(IServiceCoursHistorique)
  using TServiceCoursEssai::TServiceCoursEssai;
  // Returns the number of the copy, or an empty list when Copier is false. The weeks and options
  // are ignored, so the course is copied whole.
  std::vector<uint32_t> Historiser(uint32_t c, const TypeDomaine&,
                                   const TypeOptionsHistorisation&) override {
    J->Noter("CoursHistorique.Historiser " + std::to_string(c));
    if (!Copier) return {};
    TypeCours h = B->XiCours()->Article(c);
    // Only the status and the parentage differ from the source. The copy becomes a simple course
    // even if the source was not one.
    h.StatutCours = TypeStatutCours::EnseignementHistorique;
    h.Parente = TypeParenteCours::CoursSimple;
    return {B->XiCours()->CreerArticle(h)};
  }
  bool Copier = false;

 protected:
  void DeclarerProxies() override {
    RecenserProxy(CreerProxyServiceAssociation(IServiceCoursHistorique::IID, nullptr));
  }
};

// Derives from the real course service, so whatever is not overridden here runs for real. With its
// lists empty and Lever false, duplication and alternation also behave as in the real service.
class TCoursDirectApiEssai : public TServiceCoursDirect {
 public:
  TS_CLASSE(TCoursDirectApiEssai, TServiceCoursDirect)
  TCoursDirectApiEssai(TListeProxiesServicesInvocables* AListe, TBaseXiSco* ABase,
                       TJournalCoursEssai* AJournal)
      : TServiceCoursDirect(AListe, nullptr, ABase), J(AJournal) {}
  // Each course deleted through the writer, but those of Refuses.
  TypeRefusMultiple Supprimer(const TypeDateEffet&, std::span<const uint32_t> AListeCours,
                              const TypeOptionsSuppressionCours&) override {
    J->Noter("CoursDirect.Supprimer " + NumerosEssai(AListeCours));
    TypeRefusMultiple r;
    for (size_t i = 0; i < AListeCours.size(); ++i) {
      if (Refuses.count(AListeCours[i])) {
        // A refusal names its course by position in the list, not by number: with {a, b} and b
        // refused, the index is 1.
        AjouterRefusMultiple(r, CODE_REFUS_COURS_VERROUILLE, int32_t(i));
        continue;
      }
      DoSupprimerCours(AListeCours[i]);
    }
    // Raised after the loop, so the courses not in Refuses are already deleted and the refusals
    // gathered in r are lost to the caller.
    if (Lever) throw EOperationNonApplicable(u"suppression impossible");
    return r;
  }
  std::vector<uint32_t> Dupliquer(std::span<const uint32_t> AModeles, uint32_t APere,
                                  const TypeDomaineHebdomadaire& ADomaine, int32_t ADuree,
                                  const TypeModeDuplicationCours& AMode) override {
    // Tested first, so the given numbers win over any refusal. No course is created, and the
    // numbers need not exist in the base.
    if (!Duplicatas.empty()) return Duplicatas;
    // Refused only when the course is the sole model: the answer is then a single 0 in place of a
    // number. In a list of two or more it goes on to the real service.
    if (AModeles.size() == 1 && DuplicationsRefusees.count(AModeles[0])) return {0};
    return TServiceCoursDirect::Dupliquer(AModeles, APere, ADomaine, ADuree, AMode);
  }
  // The alternation written, then a failure for the courses of Echecs.
  TypeRefusMultiple ModifierAlternance(std::span<const uint32_t> AListeCours,
                                       const TypeDomaineHebdomadaire& ADomaine,
                                       uint32_t AAlternance) override {
    TypeRefusMultiple r =
        TServiceCoursDirect::ModifierAlternance(AListeCours, ADomaine, AAlternance);
    // The real service has already written the alternation of the whole list, so a failure here
    // leaves a change that the caller has to roll back.
    for (uint32_t c : AListeCours)
      if (Echecs.count(c)) throw Exception(u"alternance impossible");
    return r;
  }
  // Course numbers, read by Supprimer, ModifierAlternance and Dupliquer in that order.
  std::set<uint32_t> Refuses, Echecs, DuplicationsRefusees;
  std::vector<uint32_t> Duplicatas;
  bool Lever = false;
  TJournalCoursEssai* J;
};

class TBaseApiCoursEssai : public TBaseCoursDirectEssai {
 public:
  TBaseApiCoursEssai() {
    // These entries are emptied before any service below is created; emptying them afterwards
    // would detach the services just made.
    for (const TGUID& g : {IServiceCours::IID, IServiceCoursDirect::IID,
                           IServiceCorrectionCoursDirect::IID, IServiceCoursHistorique::IID})
      Proxies.SetProxy(g, nullptr);
    Direct = Nouveau<TCoursDirectApiEssai>(&Proxies, &*Base, &Journal);
    Api = Nouveau<TAPICoursNormal>(&Proxies, nullptr, &*Base);
    Placement = Nouveau<TPlacementApiEssai>(&Proxies, &*Base, &Journal);
    Ressources = Nouveau<TRessourcesApiEssai>(&Proxies, &*Base, &Journal, Ecrivain.get());
    SubstitutApi = Nouveau<TSubstitutApiEssai>(&Proxies, &*Base, &Journal);
    Historique = Nouveau<THistoriqueApiEssai>(&Proxies, &*Base, &Journal);
    // The publisher is handed a bare pointer to this fixture, which is why the destructor must
    // unsubscribe.
    Base->Publisher()->AbonnerATout(&TBaseApiCoursEssai::Recevoir, this);
    // The records a new course takes by default.
    const TypeCours c = Base.CoursValide();
    // These numbers come from a valid course of the base fixture, so a course built from defaults
    // refers to the same records as one built by the tests.
    Base->XiAlternance()->SetNumeroStd(OCA_Vide, c.NumeroAlternance);
    Base->XiPonderation()->SetNumeroPonderationParDefaut(c.NumeroPonderation);
    Base->XiModalite()->SetNumeroModaliteCG(c.NumeroModalite);
    Base->XiMatiere()->SetNumeroMatiereVide(c.NumeroMatiere);
  }
  ~TBaseApiCoursEssai() {
    // Same function and same context as the subscription. The base is still alive here, since it
    // belongs to a parent class and is destroyed after this body.
    Base->Publisher()->Desabonner(std::span<const UString>(), &TBaseApiCoursEssai::Recevoir, this);
  }

  // Static because the publisher calls a plain function; the fixture comes back through AContexte.
  // The words "MONO" and "ON" are kept as "MONO ON".
  static void Recevoir(void* AContexte, TPublisher*, std::span<const UString> AMots, void*) {
    std::string e;
    for (const UString& m : AMots) e += (e.empty() ? "" : " ") + VersUtf8(m);
    static_cast<TBaseApiCoursEssai*>(AContexte)->Evenements.push_back(e);
  }
  // The course events of the facade, without their common words.
  std::vector<std::string> EvenementsCours() const {
    std::vector<std::string> r;
    // The trailing space belongs to the prefix, so "API APICoursNormal AvantSuppression 3" becomes
    // "AvantSuppression 3".
    const std::string p = "API APICoursNormal ";
    for (const std::string& e : Evenements)
      if (e.rfind(p, 0) == 0) r.push_back(e.substr(p.size()));
    return r;
  }
  // Makes a simple course over weeks AP to AD and returns its number. It has potential weeks but
  // none in DomaineCours, and is still to be placed.
  uint32_t Simple(int32_t AP = 1, int32_t AD = 40, uint32_t ADuree = 2) {
    TypeCours c =
        Modele(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursSimple, AP, AD);
    c.Duree = ADuree;
    c.DomaineCours = TypeDomaine();
    c.Etat = TypeEtatCours::APoser;
    return Creer(c);
  }
  template <class TTable>
  static uint32_t Ligne(TTable* ATable) {
    typename TTable::TypeEnregistrement r;
    ATable->ValeursParDefaut(r);
    return ATable->CreerArticle(r);
  }
  // A class whose required references name records made for it.
  uint32_t Classe(const char16_t* ANom) {
    // Made at the first class and shared by the later ones; 0 means not made yet. The constraints
    // below are new for each class.
    if (!FEtablissement) {
      TypeEtablissementBase b;
      Base->XiEtablissementBase()->ValeursParDefaut(b);
      b.NumeroEtablissement = Ligne(Base->XiEtablissement());
      b.NumeroEnteteParDefaut = Ligne(Base->XiEntete());
      FEtablissement = Base->XiEtablissementBase()->CreerArticle(b);
      TypeMaquetteReleve m;
      Base->XiMaquetteReleve()->ValeursParDefaut(m);
      m.Libelle = u"Relevé";
      // The report template and the establishment share one header record.
      m.NumeroEntete = b.NumeroEnteteParDefaut;
      FMaquette = Base->XiMaquetteReleve()->CreerArticle(m);
    }
    TypeClasse c;
    Base->XiClasse()->ValeursParDefaut(c);
    c.NumeroContraintes = Ligne(Base->XiContraintesClasse());
    c.NumeroEtablissementBase = FEtablissement;
    c.NumeroMaquetteReleve = FMaquette;
    c.Nom = ANom;
    return Base->XiClasse()->CreerArticle(c);
  }
  // A teacher whose required references name records made for it.
  uint32_t Professeur(const char16_t* ANom) {
    TypeProfesseur p;
    Base->XiProfesseur()->ValeursParDefaut(p);
    p.Nom = ANom;
    // One authentication record serves all three references, while each teacher gets a new one.
    p.NumeroAuthentifiant = p.NumeroAuthentifiantENT = p.NumeroAuthentifiantTulvanex =
        Ligne(Base->XiAuthentifiant());
    p.NumeroAutorisation = Ligne(Base->XiAutorisationProfesseur());
    p.NumeroContraintes = Ligne(Base->XiContraintesProfesseur());
    p.NumeroMatierePref = Matiere();
    // The status is made once and shared by all the teachers of the fixture.
    if (!FStatut) FStatut = Ligne(Base->XiStatut());
    p.NumeroStatut = FStatut;
    return Base->XiProfesseur()->CreerArticle(p);
  }
  // The resources of the course of a kind, in relation order.
  std::vector<uint32_t> RessourcesDe(uint32_t ACours, TypeGenreRessource AGenre) {
    std::vector<uint32_t> r;
    for (uint32_t n :
         Base->XiRelationCoursRessource()->ListerRelationsDuCoursDeGenre(ACours, AGenre))
      r.push_back(Base->XiRelationCoursRessource()->Article(n).NumeroRessource);
    return r;
  }
  uint32_t Matiere() { return Base.CoursValide().NumeroMatiere; }

  // The services are members of the derived fixture, so they are released before the inherited
  // base, proxies and journal they were given pointers to.
  IPtr<TCoursDirectApiEssai> Direct;
  IPtr<TAPICoursNormal> Api;
  IPtr<TPlacementApiEssai> Placement;
  IPtr<TRessourcesApiEssai> Ressources;
  IPtr<TSubstitutApiEssai> SubstitutApi;
  IPtr<THistoriqueApiEssai> Historique;
  std::vector<std::string> Evenements;
  uint32_t FEtablissement = 0, FMaquette = 0, FStatut = 0;
};

}  // namespace tessaron
