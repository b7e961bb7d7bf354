// The kit of the workbook tests: a small school with the declared services,
// a teacher, courses placed every week from 1 to 40, entries and their
// elements; doubles of the homework, visa and course services (later
// subsystems) that write their tables and note their calls.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/interfaces/grading/ServiceSco_CahierDeTexte.h"
#include "school/interfaces/grading/ServiceSco_ContenuDeCours.h"
#include "school/interfaces/grading/ServiceSco_RelationCahierDeTexteElement.h"
#include "school/interfaces/grading/ServiceSco_TravailAFaire.h"
#include "school/interfaces/grading/ServiceSco_VisaCahierDeTexte.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/people/TableSco_InspecteurPedagogique.h"
#include "school/model/people/TableSco_Personnel.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/structure/tests/EcoleEssai.h"

namespace tessaron {
namespace essai_cahier_de_texte {

using essai_structure::InscrireDouble;
using essai_structure::TDouble;

// Both ends belong to the domain: Semaines(5, 5) is week 5 alone, which is how Entree makes an
// entry of one week.
inline TypeDomaine Semaines(int32_t ADebut, int32_t AFin) {
  TypeDomaine d;
  d.AjouterIntervalle(ADebut, AFin);
  return d;
}

// A space comes before each number, so the result is glued straight to a call's name: {12, 13}
// gives " 12 13", an empty list gives "".
inline std::string Liste(std::span<const uint32_t> l) {
  std::string s;
  for (uint32_t n : l) s += " " + std::to_string(n);
  return s;
}

// Homework: made, copied (placed through the element service) and deleted
// in the table.
class TTravauxEssai : public TDouble, public TNonApplicable_IServiceTravailAFaire {
 public:
  TS_CLASSE(TTravauxEssai, TDouble)
  TS_INTERFACES(IServiceTravailAFaire)
  using TDouble::TDouble;
  // The record starts from the table's defaults and gets only the label, date and kind. It belongs
  // to no entry yet; the caller has to place it, as Travail does through Placer.
  void Creer(const UString& ALibelle, TDateTime ADate, const TypeGenreTravailAFaire& AGenre,
             uint32_t& n) override {
    J->Noter("TravailAFaire.Creer " + VersUtf8(ALibelle));
    TypeTravailAFaire t;
    B->XiTravailAFaire()->ValeursParDefaut(t);
    t.Libelle = ALibelle;
    t.Date = ADate;
    t.GenreTAF = AGenre;
    n = B->XiTravailAFaire()->CreerArticle(t);
  }
  // The copy is a second record with its own number, returned in n. The unnamed flag is ignored
  // and AEleves only adds a word to the journal line: nothing is copied for pupils here.
  void CopierSurCahierDeTexte(uint32_t ATravail, uint32_t ACahier, bool, bool AEleves,
                              uint32_t& n) override {
    J->Noter("TravailAFaire.CopierSurCahierDeTexte " + N(ATravail) + " " + N(ACahier) +
             (AEleves ? " eleves" : ""));
    TypeTravailAFaire t = B->XiTravailAFaire()->Article(ATravail);
    n = B->XiTravailAFaire()->CreerArticle(t);
    uint32_t r = 0;
    ServiceRequis<IServiceRelationCahierDeTexteElement>(B)->Creer(ACahier, tGECDT_TravailAFaire, n,
                                                                  r);
  }
  // Only the call is noted. No date moves in the table, so a test can check that the service asked
  // for the update, not its effect.
  void ActualiserDatesTAFDeCahierDeTexte(uint32_t ACahier) override {
    J->Noter("TravailAFaire.ActualiserDatesTAFDeCahierDeTexte " + N(ACahier));
  }
  // Deletes the records one by one and leaves their relations to entries alone. AFichiers changes
  // nothing but the noted text: {12} with false gives "TravailAFaire.SupprimerTableau 12 sans
  // fichiers". The caller receives a null result.
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> l, bool AFichiers,
                                   const TypeOptionOperationTableau&) override {
    J->Noter("TravailAFaire.SupprimerTableau" + Liste(l) +
             (AFichiers ? " avec fichiers" : " sans fichiers"));
    for (uint32_t t : l) B->XiTravailAFaire()->Supprimer(t);
    return nullptr;
  }
};

// Creation and deletion really write the visa table, so tests can read the outcome there as well
// as in the journal.
class TVisasEssai : public TDouble, public TNonApplicable_IServiceVisaCahierDeTexte {
 public:
  TS_CLASSE(TVisasEssai, TDouble)
  TS_INTERFACES(IServiceVisaCahierDeTexte)
  using TDouble::TDouble;
  void CreerSurModele(TypeVisaCahierDeTexte& v, uint32_t& n) override {
    // The line names the signer only, neither the entry nor the kind of signer; those have to be
    // read from the table.
    J->Noter("Visa.CreerSurModele " + N(v.NumeroIndividu));
    n = B->XiVisaCahierDeTexte()->CreerArticle(v);
  }
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> l,
                                   const TypeOptionOperationTableau&) override {
    J->Noter("Visa.SupprimerTableau" + Liste(l));
    for (uint32_t v : l) B->XiVisaCahierDeTexte()->Supprimer(v);
    return nullptr;
  }
};

// Changes no course: the roll-call weeks in the course's record stay as they were, so tests read
// the journal to learn which weeks were asked for. The course number is not noted either.
class TCoursEssai : public TDouble, public TNonApplicable_IServiceCours {
 public:
  TS_CLASSE(TCoursEssai, TDouble)
  TS_INTERFACES(IServiceCours)
  using TDouble::TDouble;
  void ModifierSemaineDansDomaineAppel(uint32_t, int32_t ASemaine, bool AProf) override {
    J->Noter("Cours.ModifierSemaineDansDomaineAppel " + std::to_string(ASemaine) +
             (AProf ? " prof" : ""));
  }
};

class TEcoleCahiers : public ::testing::Test {
 protected:
  // ADoubles: homework, visas and courses served by the recording doubles
  // above; false: by the base's own services.
  explicit TEcoleCahiers(bool ADoubles = true) {
    // The empty subject that courses and their teachers' relations name.
    if (!B()->XiMatiere()->NumeroMatiereVide()) {
      // Skipped when the base already knows its empty subject. The record is created first because
      // SetNumeroMatiereVide needs its number.
      TypeMatiere m;
      B()->XiMatiere()->ValeursParDefaut(m);
      m.OrigineCreation = OCMa_Vide;
      B()->XiMatiere()->SetNumeroMatiereVide(E.Refs.Creer(B()->XiMatiere(), m));
    }
    TypeMatiere m;
    B()->XiMatiere()->ValeursParDefaut(m);
    m.Code = u"MATHS";
    m.Libelle = u"MATHEMATIQUES";
    Matiere = E.Refs.Creer(B()->XiMatiere(), m);
    if (ADoubles) {
      // The doubles are registered before the workbook service is requested below, so they are in
      // place whenever it looks up its partners.
      InscrireDouble<IServiceTravailAFaire, TTravauxEssai>(&E.Proxies, B(), &E.Journal);
      InscrireDouble<IServiceVisaCahierDeTexte, TVisasEssai>(&E.Proxies, B(), &E.Journal);
      InscrireDouble<IServiceCours, TCoursEssai>(&E.Proxies, B(), &E.Journal);
    }
    S = E.Service<IServiceCahierDeTexte>();
  }
  // Releases the service while the school E is still whole; the members are destroyed only after
  // this body has run.
  ~TEcoleCahiers() override { S = nullptr; }

  TBaseXiSco* B() { return &*E.Base; }
  // FRang is shared with Classe and Individu, so generated names never repeat within a test: a
  // first teacher is PROF1, a class made next is C2.
  uint32_t Prof() {
    TypeProfesseur p;
    B()->XiProfesseur()->ValeursParDefaut(p);
    p.Nom = u"PROF" + U(std::to_string(++FRang));
    return E.Refs.Creer(B()->XiProfesseur(), p);
  }
  // A simple course placed at place 8 every week from 1 to 40, then AModifier.
  template <class F>
  uint32_t Cours(F AModifier) {
    TypeCours k;
    B()->XiCours()->ValeursParDefaut(k);
    k.Place = 8;
    k.Duree = 1;
    k.Periode = TypeGenrePeriode::SemaineAB;
    k.Etat = TypeEtatCours::Pose;
    k.DomaineCours = Semaines(1, 40);
    k.DomainePotentiel = Semaines(1, 40);
    k.NumeroMatiere = Matiere;
    // Runs after all the defaults and before the creation, so a test can override any field, the
    // weeks, place and parentage included.
    AModifier(k);
    const uint32_t n = E.Refs.Creer(B()->XiCours(), k);
    // A course that is not a son names itself as its father. Its number exists only after the
    // creation, hence the second write. A son keeps the father that AModifier gave it.
    if (k.Parente != TypeParenteCours::CoursFils) {
      k = B()->XiCours()->Article(n);
      k.NumeroCoursPere = n;
      B()->XiCours()->Modifier(n, k);
    }
    return n;
  }
  uint32_t Cours() {
    return Cours([](TypeCours&) {});
  }
  uint32_t Classe() {
    TypeClasse c;
    B()->XiClasse()->ValeursParDefaut(c);
    c.Nom = u"C" + U(std::to_string(++FRang));
    return E.Refs.Creer(B()->XiClasse(), c);
  }
  // A course that can carry entries: a teacher (AProf, or one of its own)
  // teaches a class in it.
  uint32_t CoursEnseigne(uint32_t AProf = 0) {
    // AProf 0 makes a new teacher. Both relations take Relier's default weeks 1 to 52, which cover
    // the course's 1 to 40.
    const uint32_t k = Cours();
    Relier(k, TypeGenreRessource::Professeur, AProf ? AProf : Prof());
    Relier(k, TypeGenreRessource::Classe, Classe());
    return k;
  }
  // A narrower ADomaine gives a resource present for part of the year only, such as a teacher in
  // weeks 1 to 5.
  uint32_t Relier(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource,
                  const TypeDomaine& ADomaine = Semaines(1, 52)) {
    TypeRelationCoursRessource r;
    B()->XiRelationCoursRessource()->ValeursParDefaut(r);
    r.NumeroCours = ACours;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.DomaineRelation = ADomaine;
    return E.Refs.Creer(B()->XiRelationCoursRessource(), r);
  }
  // Goes through the service, not the table, so its refusals apply: a second entry for the same
  // course and first week throws here.
  uint32_t Entree(uint32_t ACours, int32_t ASemaine) {
    uint32_t n = 0;
    S->Creer(ACours, Semaines(ASemaine, ASemaine), n);
    return n;
  }
  // Gives a reference obtained from the table. Call it again after each change rather than keeping
  // the reference.
  const TypeCahierDeTexte& Cahier(uint32_t n) { return B()->XiCahierDeTexte()->Article(n); }
  // The element must already exist. Placing one element on a second entry is how a test makes two
  // entries share it.
  void Placer(uint32_t ACahier, TypeGenreElementCDT AGenre, uint32_t AElement) {
    uint32_t r = 0;
    ServiceRequis<IServiceRelationCahierDeTexteElement>(B())->Creer(ACahier, AGenre, AElement, r);
  }
  uint32_t Travail(uint32_t ACahier, const UString& ALibelle) {
    uint32_t t = 0;
    ServiceRequis<IServiceTravailAFaire>(B())->Creer(ALibelle, TDateTime(45000), G2_AFaire, t);
    Placer(ACahier, tGECDT_TravailAFaire, t);
    return t;
  }
  uint32_t Contenu(uint32_t ACahier, const UString& ATitre) {
    uint32_t c = 0, r = 0;
    E.Service<IServiceContenuDeCours>()->CreerDeCahierDeTexte(ACahier, 0, ATitre, u"", c, r);
    return c;
  }
  // A person of the kind's table.
  uint32_t Individu(TypeGenreIndividuAuteur AGenre) {
    // The name is drawn before the kind is tested, so a teacher uses up two numbers: from FRang 0,
    // NOM1 is dropped and Prof makes PROF2.
    const UString LNom = u"NOM" + U(std::to_string(++FRang));
    if (AGenre == GIA_Inspecteur) {
      TypeInspecteurPedagogique i;
      B()->XiInspecteurPedagogique()->ValeursParDefaut(i);
      i.Nom = LNom;
      return E.Refs.Creer(B()->XiInspecteurPedagogique(), i);
    }
    if (AGenre == GIA_Personnel) {
      TypePersonnel p;
      B()->XiPersonnel()->ValeursParDefaut(p);
      p.Nom = LNom;
      return E.Refs.Creer(B()->XiPersonnel(), p);
    }
    return Prof();
  }
  // Writes the table directly, past the visa service: nothing is noted, so the journal holds only
  // the visas that the service under test handles itself.
  uint32_t Viser(uint32_t ACahier, TypeGenreIndividuAuteur AGenre, uint32_t AIndividu) {
    TypeVisaCahierDeTexte v;
    B()->XiVisaCahierDeTexte()->ValeursParDefaut(v);
    v.NumeroCahierDeTexte = ACahier;
    v.GenreIndividu = AGenre;
    v.NumeroIndividu = AIndividu;
    return B()->XiVisaCahierDeTexte()->CreerArticle(v);
  }
  std::vector<uint32_t> ElementsDe(uint32_t ACahier, TypeGenreElementCDT AGenre) {
    return B()->XiRelationCahierDeTexteElement()->ListerElementsDuCahierDeTexteEtDuGenre(ACahier,
                                                                                         AGenre);
  }
  // The titles of the entry's contents, in rank order.
  std::vector<UString> Titres(uint32_t ACahier) {
    std::vector<UString> r;
    for (uint32_t c : ElementsDe(ACahier, tGECDT_ContenuDeCours))
      r.push_back(B()->XiContenuDeCours()->Article(c).Titre);
    return r;
  }

  // Declared before S, so it is built first and destroyed last; the constructor body and S both
  // rely on it.
  essai_structure::TEcoleEssai E;
  IPtr<IServiceCahierDeTexte> S;
  uint32_t Matiere = 0;
  int FRang = 0;
};

}  // namespace essai_cahier_de_texte
}  // namespace tessaron
