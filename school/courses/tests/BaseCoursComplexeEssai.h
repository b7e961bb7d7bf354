// A school base for the tests of the complex-course service: the course
// service's fixture (BaseCoursDirectEssai.h: writer, direct service with the
// engine's split stood in for, lock counters), the rows of teachers, rooms,
// classes and groups, and recording stand-ins for what the service reaches
// beyond this library:
// - the course facade: split through the direct service, depose and place
//   written on the course, the compaction lock on the base's counter, a
//   father turned simple (its sons deleted), sons created under the root,
//   resources added as relations, lock, mode and print options written or
//   noted; ModifierRessources refuses with RefusRessources when set;
// - the configuration service writing the locked weeks;
// - the structure services creating partitions, class parts, groups and
//   group components in the tables; the partition creation raises on
//   demand (RefuserPartitions) and counts its calls.
// Every call is noted in Journal.Appels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/courses/ImplServiceSco_CoursComplexe.h"
#include "school/courses/tests/BaseCoursDirectEssai.h"
#include "school/interfaces/core/ExceptionsServicesSco.h"
#include "school/interfaces/settings/ServiceSco_ParametresConfiguration.h"
#include "school/interfaces/structure/ServiceSco_GestionGroupe.h"
#include "school/interfaces/structure/ServiceSco_Groupe.h"
#include "school/interfaces/structure/ServiceSco_PartieDeClasse.h"
#include "school/interfaces/structure/ServiceSco_Partition.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/settings/ParametresConfiguration.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_Partition.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"

namespace tessaron::essai_cours_complexe {

// Gives the tests a service under test surrounded by recording doubles: each double notes a line
// in the shared journal and, where it acts, writes the result to the same base the service works
// on. A test can thus check both the sequence of calls and the records left behind. Course changes
// go through the fixture's local writer, while structure records are created directly in their
// tables. The fixture at the end builds the doubles on one proxy list, then the service on that
// same list, and offers helpers that create the starting data.
class TFacadeComplexeEssai : public TServiceCoursEssai, public TNonApplicable_IServiceCours {
 public:
  TS_CLASSE(TFacadeComplexeEssai, TServiceCoursEssai)
  TS_INTERFACES(IServiceCours)
  TFacadeComplexeEssai(TListeProxiesServicesInvocables* AListe, TBaseXiSco* ABase,
                       TJournalCoursEssai* AJournal, TServiceCoursLocal* AEcrivain,
                       IServiceCoursDirect* ADirect)
      : TServiceCoursEssai(AListe, ABase, AJournal), E(AEcrivain), D(ADirect) {}

  // Suspension and resumption both act on this one counter of the base, so a balanced pair brings
  // it back to its earlier value and a test can spot a missing resumption.
  TGestionCompteurVerrouillage* Compteur() {
    return B->GetCompteursVerrouillages()->PourCompactageCours();
  }
  void SuspendreCompactage() override {
    Compteur()->IncCompteur(1, 0);
    J->Noter("SuspendreCompactage");
  }
  void ReprendreCompactage() override {
    Compteur()->IncCompteur(-1, 0);
    J->Noter("ReprendreCompactage");
  }
  TypeRefus Fractionner(uint32_t ACours, const TypeDomaineHebdomadaire& ADomaine,
                        const TypeModeAuto& AMode, uint32_t& ANumeroCree) override {
    // Noted before the call is forwarded, so a refused split leaves its line too. The line holds
    // only the number of the course being split; the refusal and the created number come from the
    // direct service unchanged.
    J->Noter("Fractionner " + std::to_string(ACours));
    return D->Fractionner(ACours, ADomaine, AMode, ANumeroCree);
  }
  // Only the state changes: Place and Periode keep their last values, so a course taken off place
  // 12 becomes APoser with 12 still in its record. The date, domain and options are ignored.
  TypeRefus DeposerCours(const TypeDateEffet&, uint32_t ACours, const TypeDomaine&,
                         const TypeOptionsDeposeCours&) override {
    J->Noter("DeposerCours " + std::to_string(ACours));
    // The whole record is read, one field is changed and the record is written back, which keeps
    // every other field as it was. The other course changes in this class follow the same pattern.
    TypeCours c = Lire(ACours);
    c.Etat = TypeEtatCours::APoser;
    E->DoModifierCours(ACours, c);
    return {};
  }
  // Accepts whatever place it is given, with no check of occupancy or range, so a test must not
  // expect a conflict to be detected here.
  TypeResultatPlacement Placer(const TypeDateEffet&, uint32_t ACours, uint32_t APlace,
                               const TypeGenrePeriode& APeriode, uint32_t, const TypeDomaine&,
                               const TypeOptionsPlacementCours&) override {
    J->Noter("Placer " + std::to_string(ACours) + " " + std::to_string(APlace));
    TypeCours c = Lire(ACours);
    c.Etat = TypeEtatCours::Pose;
    c.Place = APlace;
    c.Periode = APeriode;
    E->DoModifierCours(ACours, c);
    TypeResultatPlacement r;
    // The success code is put in the result explicitly, whereas the other methods here return a
    // default refusal when they succeed.
    r.Refus.Inclure(CODE_REFUS_OK);
    return r;
  }
  TypeRefus CoursPereEnSimples(const TypeDateEffet&, uint32_t APere, bool,
                               const TypeDomaine&) override {
    J->Noter("CoursPereEnSimples " + std::to_string(APere));
    // The refusal comes after the note but before the first write: the call is visible in the
    // journal, and both the father and its sons stay as they were.
    if (RefusSimples != CODE_REFUS_OK) return TypeRefus{RefusSimples};
    // The sons go first, while the father is still a father; only then is its own record made
    // simple.
    for (uint32_t f : B->XiCours()->ListerCoursFils(APere)) E->DoSupprimerCours(f);
    TypeCours c = Lire(APere);
    c.Parente = TypeParenteCours::CoursSimple;
    E->DoModifierCours(APere, c);
    return {};
  }
  // The son starts as a copy of the father and then gets its own period, place and duration.
  // AMatiere appears in the journal only: the son keeps the father's subject. A son numbered 7 at
  // relative place 4, lasting 2, with subject 3, is noted as "CreerFils 7 4+2 m3".
  uint32_t CreerFils(const TypeDateEffet&, uint32_t APere, const TypeGenrePeriode& AQuinzaine,
                     uint32_t APlaceRelative, uint32_t ADuree, uint32_t AMatiere, uint32_t,
                     uint32_t) override {
    TypeCours p = Lire(APere);
    // The first son turns the course into a father. Later sons find it already turned, so the
    // father is not written again.
    if (p.Parente != TypeParenteCours::CoursPere) {
      p.Parente = TypeParenteCours::CoursPere;
      E->DoModifierCours(APere, p);
    }
    TypeCours f = p;
    // The copy was taken after the father's change, so it carries CoursPere at this point; without
    // this line the son would be stored as a father.
    f.Parente = TypeParenteCours::CoursFils;
    f.NumeroCoursPere = APere;
    f.Periode = AQuinzaine;
    f.Place = APlaceRelative;
    f.Duree = ADuree;
    // The creation comes before the note because the journal line needs the new number.
    const uint32_t n = E->DoCreerCours(f);
    J->Noter("CreerFils " + std::to_string(n) + " " + std::to_string(APlaceRelative) + "+" +
             std::to_string(ADuree) + " m" + std::to_string(AMatiere));
    return n;
  }
  TypeRefus ModifierVerrouCours(uint32_t ACours, const TypeVerrou& AVerrou) override {
    J->Noter("ModifierVerrouCours " + std::to_string(ACours) + " " + std::to_string(int(AVerrou)));
    TypeCours c = Lire(ACours);
    // VerrouilleMemePlace is the one value that affects the course, making it Impose. With any
    // other value the record is written back as it was read, and the journal alone shows which
    // lock was asked for.
    if (AVerrou == VerrouilleMemePlace) c.Etat = TypeEtatCours::Impose;
    E->DoModifierCours(ACours, c);
    return {};
  }
  TypeRefus ModifierModeRepartitionReelCours(uint32_t ACours,
                                             const TypeModeRepartition& AMode) override {
    J->Noter("ModifierModeRepartitionReelCours " + std::to_string(ACours) + " " +
             std::to_string(int(AMode)));
    TypeCours c = Lire(ACours);
    c.ModeRepartitionReel = AMode;
    E->DoModifierCours(ACours, c);
    return {};
  }
  TypeRefusMultiple ModifierImpressionMonoBloc(std::span<const uint32_t> AListe,
                                               const TypeImpsMonoBloc& AMode) override {
    // No course is changed. The word "vide" means that TISC_Regroupement is absent from the set,
    // not that the set is empty.
    J->Noter("ModifierImpressionMonoBloc " + NumerosEssai(AListe) + " " +
             (AMode.Contient(TISC_Regroupement) ? "regroupement" : "vide"));
    return {};
  }
  TypeRefusMultiple ModifierImpressionSeancesProfs(std::span<const uint32_t> AListe,
                                                   const TypeImpSeancesProfs& AMode) override {
    // The mode is noted as its numeric value and no course is changed, so a test can check this
    // call through the journal only.
    J->Noter("ModifierImpressionSeancesProfs " + NumerosEssai(AListe) + " " +
             std::to_string(int(AMode)));
    return {};
  }
  // The replaced resources' relations deleted, one relation per new one.
  TypeRefusMultiple ModifierRessources(const TypeDateEffet&, std::span<const uint32_t> ACours,
                                       const TypeGenreRessource& AGenre,
                                       const std::vector<uint32_t>& ARemplacees,
                                       const std::vector<uint32_t>& ARemplacantes,
                                       const TypeDomaineHebdomadaire&,
                                       const TypeOptionsModifRessource&) override {
    J->Noter("ModifierRessources " + NumerosEssai(ACours) + " g" + std::to_string(int(AGenre)) +
             " -" + NumerosEssai(ARemplacees) + " +" + NumerosEssai(ARemplacantes));
    // Leaves before any relation is touched, so a refused call changes no record although its line
    // is already in the journal.
    if (RefusRessources != CODE_REFUS_OK) {
      TypeRefusMultiple m;
      AjouterRefusMultiple(m, RefusRessources, 0);
      return m;
    }
    TXiRelationCoursRessource* t = B->XiRelationCoursRessource();
    // For each course, deletions come before creations. A resource present in both lists therefore
    // ends with a fresh relation; in the reverse order the new one would be deleted as well. With
    // ARemplacees empty this is a plain addition, and with ARemplacantes empty a plain removal.
    for (uint32_t c : ACours) {
      for (uint32_t x : ARemplacees)
        for (uint32_t r : t->ListerRelationsDuCoursEtRessource(c, AGenre, x))
          E->DoSupprimerRelationCoursRessource(r);
      for (uint32_t x : ARemplacantes) {
        // The new relation takes its subject, alternance and domain from the course itself. The
        // weeks passed by the caller are ignored, so the relation covers the course's whole
        // potential domain.
        const TypeCours k = Lire(c);
        TypeRelationCoursRessource r;
        t->ValeursParDefaut(r);
        r.NumeroCours = c;
        r.GenreRessource = AGenre;
        r.NumeroRessource = x;
        r.NumeroMatiere = k.NumeroMatiere;
        r.NumeroAlternance = k.NumeroAlternance;
        r.DomaineRelation = k.DomainePotentiel;
        E->DoCreerRelationCoursRessource(r);
      }
    }
    return {};
  }
  // Returns a copy: changes made to it reach the table only through DoModifierCours.
  TypeCours Lire(uint32_t ACours) {
    TypeCours c;
    B->XiCours()->LireExistant(ACours, c);
    return c;
  }

  // Any value other than CODE_REFUS_OK makes CoursPereEnSimples refuse every call until the test
  // sets it back.
  TypeCodeRefus RefusSimples = CODE_REFUS_OK;
  // Works in the same way for ModifierRessources.
  TypeCodeRefus RefusRessources = CODE_REFUS_OK;

 protected:
  void DeclarerProxies() override {
    RecenserProxy(CreerProxyServiceAssociation(IServiceCours::IID, nullptr));
  }

 private:
  // Both pointers are borrowed from objects held by the fixture, so they must not be used once the
  // fixture has released those objects.
  TServiceCoursLocal* E;
  IServiceCoursDirect* D;
};

class TConfigurationEssai : public TServiceCoursEssai,
                            public virtual TNonApplicable_IServiceParametresConfiguration {
 public:
  TS_CLASSE(TConfigurationEssai, TServiceCoursEssai)
  TS_INTERFACES(IServiceParametresConfiguration)
  using TServiceCoursEssai::TServiceCoursEssai;
  // Changes the parameters held by the base, so code that reads the configuration there afterwards
  // sees the new weeks.
  void ModifierDomaineVerrouillageSemaines(const TypeDomaineHebdomadaire& ADomaine) override {
    J->Noter("VerrouSemaines " + VersUtf8(TypeDomaine(ADomaine).ToString()));
    B->ParametresConfiguration()->SetDomaineVerrouSemaines(ADomaine);
  }

 protected:
  void DeclarerProxies() override {
    RecenserProxy(CreerProxyServiceAssociation(IServiceParametresConfiguration::IID, nullptr));
  }
};

class TPartitionsEssai : public TServiceCoursEssai, public TNonApplicable_IServicePartition {
 public:
  TS_CLASSE(TPartitionsEssai, TServiceCoursEssai)
  TS_INTERFACES(IServicePartition)
  using TServiceCoursEssai::TServiceCoursEssai;
  void Creer(const UString& ANom, uint32_t AClasse,
             const TypeGenreGenerationAutomatiquePartie& AGenre, bool AGAEV,
             uint32_t& ANumeroCree) override {
    // Counted before the possible exceptions, while the journal line is written only on success.
    // Two calls of which the second raises give Appels = 2 and a single "Partition" line.
    ++Appels;
    // Tested first, so it wins when both flags are set. Either exception leaves the table and
    // ANumeroCree untouched.
    if (Refuser) throw Exception(u"partition refusée");
    // A separate exception type, which lets a test distinguish how the caller handles a broken
    // link from how it handles a general failure.
    if (LienRompu) throw EErreurLienParties(u"lien rompu");
    TypePartition p;
    B->XiPartition()->ValeursParDefaut(p);
    p.Nom = ANom;
    p.NumeroClasse = AClasse;
    p.GenerationAutomatique = AGenre;
    p.Gaev = AGAEV;
    ANumeroCree = B->XiPartition()->CreerArticle(p);
    J->Noter("Partition " + VersUtf8(ANom));
  }
  // Neither flag resets itself: once set, each later creation raises until the test clears it.
  bool Refuser = false;
  bool LienRompu = false;
  int32_t Appels = 0;

 protected:
  void DeclarerProxies() override {
    RecenserProxy(CreerProxyServiceAssociation(IServicePartition::IID, nullptr));
  }
};

class TPartiesEssai : public TServiceCoursEssai, public TNonApplicable_IServicePartieDeClasse {
 public:
  TS_CLASSE(TPartiesEssai, TServiceCoursEssai)
  TS_INTERFACES(IServicePartieDeClasse)
  using TServiceCoursEssai::TServiceCoursEssai;
  // Class and partition are stored as received, without checking that they belong together. The
  // line gives name, partition, genre and value: part "A" of partition 3, genre 1, value 2 is
  // noted as "Partie A 3 1 2".
  void CreerParGenerationAuto(const UString& ANom, uint32_t AClasse, uint32_t APartition,
                              const TypeGenreGenerationAutomatiquePartie& AGenre, uint32_t AValeur,
                              uint32_t& ANumeroCree) override {
    TypePartieDeClasse p;
    B->XiPartieDeClasse()->ValeursParDefaut(p);
    p.Nom = ANom;
    p.NumeroClasse = AClasse;
    p.NumeroPartition = APartition;
    p.GenerationAutomatique = AGenre;
    p.ValeurGeneration = AValeur;
    ANumeroCree = B->XiPartieDeClasse()->CreerArticle(p);
    J->Noter("Partie " + VersUtf8(ANom) + " " + std::to_string(APartition) + " " +
             std::to_string(int(AGenre)) + " " + std::to_string(AValeur));
  }

 protected:
  void DeclarerProxies() override {
    RecenserProxy(CreerProxyServiceAssociation(IServicePartieDeClasse::IID, nullptr));
  }
};

class TGroupesEssai : public TServiceCoursEssai, public TNonApplicable_IServiceGroupe {
 public:
  TS_CLASSE(TGroupesEssai, TServiceCoursEssai)
  TS_INTERFACES(IServiceGroupe)
  using TServiceCoursEssai::TServiceCoursEssai;
  void CreerParRepartition(const UString& ANom, uint32_t& ANumeroCree) override {
    TypeGroupe g;
    B->XiGroupe()->ValeursParDefaut(g);
    // Both name fields receive the same text, as in the fixture's Groupe helper, so a group can be
    // found by either one.
    g.NomKIV = ANom;
    g.NomMALVERO = ANom;
    // Marks the groups made by the service; the fixture's Groupe helper leaves this field at its
    // default.
    g.CreeParRepartition = true;
    ANumeroCree = B->XiGroupe()->CreerArticle(g);
    J->Noter("Groupe " + VersUtf8(ANom));
  }

 protected:
  void DeclarerProxies() override {
    RecenserProxy(CreerProxyServiceAssociation(IServiceGroupe::IID, nullptr));
  }
};

class TGestionGroupeEssai : public TServiceCoursEssai, public virtual IServiceGestionGroupe {
 public:
  TS_CLASSE(TGestionGroupeEssai, TServiceCoursEssai)
  TS_INTERFACES(IServiceGestionGroupe)
  using TServiceCoursEssai::TServiceCoursEssai;
  // Adds the relation without looking for an existing one. It returns the group it was given, so
  // the caller carries on with the same number. Dates and flags are ignored.
  uint32_t AjouterUneComposanteAuGroupe(const TypeDateEffet&, const TypeDateEffet&,
                                        uint32_t AGroupe, uint32_t AComposante,
                                        const TypeGenreRessource& AGenre, bool, bool) override {
    TypeRelationGroupeComposante r;
    B->XiRelationGroupeComposante()->ValeursParDefaut(r);
    r.NumeroGroupe = AGroupe;
    r.NumeroComposante = AComposante;
    r.GenreComposante = AGenre;
    B->XiRelationGroupeComposante()->CreerArticle(r);
    J->Noter("Composante " + std::to_string(AGroupe) + " " + std::to_string(AComposante));
    return AGroupe;
  }
  // Does nothing and leaves no line in the journal; a component to be removed stays in the table.
  uint32_t SupprimerUneComposanteDuGroupe(const TypeDateEffet&, uint32_t, uint32_t,
                                          const TypeGenreRessource&, bool, bool, bool, bool,
                                          bool) override {
    return 0;
  }
  // Also without effect or journal line; the result is always 0.
  uint32_t AjouterGroupeACoursHistoriqueDeMemesComposantes(uint32_t, const TypeDomaine&,
                                                           uint32_t) override {
    return 0;
  }

 protected:
  void DeclarerProxies() override {
    RecenserProxy(CreerProxyServiceAssociation(IServiceGestionGroupe::IID, nullptr));
  }
};

class TBaseCoursComplexeEssai : public TBaseCoursDirectEssai {
 public:
  TBaseCoursComplexeEssai() {
    // The entry for IServiceCours is emptied before the facade that declares this interface is
    // built on the same list.
    Proxies.SetProxy(IServiceCours::IID, nullptr);
    FacadeComplexe =
        Nouveau<TFacadeComplexeEssai>(&Proxies, &*Base, &Journal, Ecrivain.get(), Service.get());
    Configuration = Nouveau<TConfigurationEssai>(&Proxies, &*Base, &Journal);
    Partitions = Nouveau<TPartitionsEssai>(&Proxies, &*Base, &Journal);
    Parties = Nouveau<TPartiesEssai>(&Proxies, &*Base, &Journal);
    Groupes = Nouveau<TGroupesEssai>(&Proxies, &*Base, &Journal);
    GestionGroupe = Nouveau<TGestionGroupeEssai>(&Proxies, &*Base, &Journal);
    // Built after the doubles, on the same proxy list and base, so they all exist by the time the
    // service does.
    Complexe = Nouveau<TServiceCoursComplexe>(&Proxies, nullptr, &*Base);
    // Two calendar periods: a split on weeks 1..20 stays as asked.
    Periode(1, 20);
    // Begins the week after the first period ends, so weeks 1..52 are covered with neither gap nor
    // overlap.
    Periode(21, 52);
    const TypeCours c = Base.CoursValide();
    Refs.Utiliser(Base->XiMatiere(), c.NumeroMatiere);
    Refs.Utiliser(Base->XiAlternance(), c.NumeroAlternance);
    Refs.Utiliser(Base->XiModalite(), c.NumeroModalite);
    Refs.Utiliser(Base->XiPonderation(), c.NumeroPonderation);
  }

  uint32_t Prof() {
    TypeProfesseur p;
    Base->XiProfesseur()->ValeursParDefaut(p);
    // The counter is shared by the teachers, classes and unnamed groups, so names never repeat
    // within a fixture: a teacher, a class and a group created in that order are P1, C2 and GR3.
    p.Nom = u"P" + IntVersTexte(++FNoms);
    return Refs.Creer(Base->XiProfesseur(), p);
  }
  uint32_t Classe() {
    TypeClasse k;
    Base->XiClasse()->ValeursParDefaut(k);
    k.Nom = u"C" + IntVersTexte(++FNoms);
    return Refs.Creer(Base->XiClasse(), k);
  }
  // A group with these components.
  uint32_t Groupe(const std::vector<TypeGenreRessourceEtNumero>& AComposantes,
                  const UString& ANom = {}) {
    TypeGroupe g;
    Base->XiGroupe()->ValeursParDefaut(g);
    // A name supplied by the test is used as it stands and does not advance the counter.
    g.NomKIV = ANom.empty() ? u"GR" + IntVersTexte(++FNoms) : ANom;
    g.NomMALVERO = g.NomKIV;
    // The group is created first because each relation needs its number. An empty list gives a
    // group without components.
    const uint32_t n = Refs.Creer(Base->XiGroupe(), g);
    for (const TypeGenreRessourceEtNumero& k : AComposantes) {
      TypeRelationGroupeComposante r;
      Base->XiRelationGroupeComposante()->ValeursParDefaut(r);
      r.NumeroGroupe = n;
      r.GenreComposante = k.Genre;
      r.NumeroComposante = k.Numero;
      // Written directly to the table rather than through GestionGroupe, so preparing the data
      // adds no "Composante" line to the journal.
      Base->XiRelationGroupeComposante()->CreerArticle(r);
    }
    return n;
  }
  // A course of ADuree places over weeks 1..40, in AEtat at APlace.
  uint32_t Racine(uint32_t ADuree, TypeEtatCours AEtat = TypeEtatCours::APoser, uint32_t APlace = 0,
                  TypeGenrePeriode APeriode = TypeGenrePeriode::SemaineAB) {
    TypeCours c = Modele();
    c.Duree = ADuree;
    c.Etat = AEtat;
    c.Place = APlace;
    c.Periode = APeriode;
    // Set on every course made here, whatever its state, so that splitting is allowed by the
    // course itself.
    c.Fractionnable = true;
    return Creer(c);
  }
  // The number of records of each table a generation may write.
  std::vector<size_t> Comptes() {
    // The order is fixed: courses, resource relations, partitions, class parts, groups, group
    // components. Comparing two results shows whether a call left records behind, but replacing
    // one resource by another deletes one relation and creates one, so the second count stays
    // equal.
    return {Base->XiCours()->GetNumerosArticles().size(),
            Base->XiRelationCoursRessource()->GetNumerosArticles().size(),
            Base->XiPartition()->GetNumerosArticles().size(),
            Base->XiPartieDeClasse()->GetNumerosArticles().size(),
            Base->XiGroupe()->GetNumerosArticles().size(),
            Base->XiRelationGroupeComposante()->GetNumerosArticles().size()};
  }

  IPtr<TFacadeComplexeEssai> FacadeComplexe;
  IPtr<TConfigurationEssai> Configuration;
  IPtr<TPartitionsEssai> Partitions;
  IPtr<TPartiesEssai> Parties;
  IPtr<TGroupesEssai> Groupes;
  IPtr<TGestionGroupeEssai> GestionGroupe;
  // Declared after the doubles and therefore destroyed before them, since members are destroyed in
  // reverse order.
  IPtr<TServiceCoursComplexe> Complexe;
  TReferencesRequisesEssai Refs;
  int32_t FNoms = 0;
};

}  // namespace tessaron::essai_cours_complexe
