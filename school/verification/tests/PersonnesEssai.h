// A small school for the tests of the people's verifiers: a year from
// Monday 1 September 2025 to Saturday 4 July 2026, three classes with a
// part each (placeholder class, group and part designated), six pupils in
// their classes for the year. The pupils' and memberships' services are
// recording doubles that write the tables as the services would; a call
// named in the journal's failures raises, as a service refusing.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/noyau/FormatDate.h"
#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/interfaces/life/ServiceSco_GestionRessourcesDEleve.h"
#include "school/interfaces/life/ServiceSco_RelationRessourceEleveSco.h"
#include "school/model/life/TableSco_AbsenceInternat.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/model/people/TableSco_Authentifiant.h"
#include "school/model/settings/HorlogeModele.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_Partition.h"
#include "school/structure/tests/EcoleEssai.h"
#include "school/verification/DeclarationVerificateur.h"

namespace tessaron::essai_personnes {

using essai_structure::TDouble;
using essai_structure::TJournal;

// A day of the fixture's year: September to December in 2025, the rest
// in 2026.
inline double J(int AMois, int AJour) {
  // Months 9 to 12 fall in 2025 and months 1 to 8 in 2026, so J(9, 1) is 1 September 2025 and J(7,
  // 4) is 4 July 2026. J(8, 31) is therefore 31 August 2026, after the end of the year and not the
  // eve of its start.
  return EncoderDate(AMois >= 9 ? 2025 : 2026, AMois, AJour);
}
// Dates enter the journal in this form, so a test expects J(9, 1) as "01/09/2025".
inline std::string D(double ADate) {
  return VersUtf8(FormaterDate(u"dd/mm/yyyy", ADate));
}

// Each call is noted before the table is written, so a call that raises while being noted leaves
// the memberships as they were.
class TMembresEssai : public TDouble, public TNonApplicable_IServiceRelationRessourceEleveSco {
 public:
  TS_CLASSE(TMembresEssai, TDouble)
  TS_INTERFACES(IServiceRelationRessourceEleveSco)
  using TDouble::TDouble;
  void CreerAvecDates(uint32_t ARessource, const TypeGenreRessource& AGenre, uint32_t AEleve,
                      TDateTime ADebut, TDateTime AFin, uint32_t& ANumeroCree) override {
    // The journal names the pupil before the resource, the reverse of the parameters: resource 12
    // and pupil 5 over the whole year give "Membre.Creer 5 12 01/09/2025 04/07/2026". The kind of
    // resource is not noted.
    J->Noter("Membre.Creer " + N(AEleve) + " " + N(ARessource) + " " + D(ADebut) + " " + D(AFin));
    TypeRelationRessourceEleve r;
    B->XiRelationRessourceEleve()->ValeursParDefaut(r);
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.NumeroEleve = AEleve;
    r.DateDebut = ADebut;
    r.DateFin = AFin;
    ANumeroCree = B->XiRelationRessourceEleve()->CreerArticle(r);
  }
  void Modifier(uint32_t n, TypeRelationRessourceEleve& r) override {
    J->Noter("Membre.Modifier " + N(n) + " " + D(r.DateDebut) + " " + D(r.DateFin));
    B->XiRelationRessourceEleve()->Modifier(n, r);
  }
  void Detruire(uint32_t n) override {
    J->Noter("Membre.Detruire " + N(n));
    B->XiRelationRessourceEleve()->DoSupprimer(n);
  }
  IPtr<IResultat> DetruireTableau(std::span<const uint32_t> t,
                                  const TypeOptionOperationTableau&) override {
    // One journal line holds the whole list, such as "Membre.DetruireTableau 4 7", and it is noted
    // before the first deletion. An empty list still leaves the bare call name.
    std::string s = "Membre.DetruireTableau";
    for (uint32_t n : t) s += " " + N(n);
    J->Noter(s);
    for (uint32_t n : t) B->XiRelationRessourceEleve()->DoSupprimer(n);
    return nullptr;
  }
};

// The pupil leaves the part over the days: its memberships of the part
// are cut as the service cuts them.
class TRessourcesEleveEssai : public TDouble,
                              public TNonApplicable_IServiceGestionRessourcesDeleve {
 public:
  TS_CLASSE(TRessourcesEleveEssai, TDouble)
  TS_INTERFACES(IServiceGestionRessourcesDeleve)
  using TDouble::TDouble;
  // Both d and f belong to the days taken away. The two flags are ignored. The whole cut gives one
  // journal line, because the pieces are written to the table directly and not through the
  // memberships' double.
  void EnleverLEleveDeLaPartieEntreLesDates(uint32_t e, uint32_t p, TDateTime d, TDateTime f, bool,
                                            bool) override {
    J->Noter("Ressources.EnleverDeLaPartie " + N(e) + " " + N(p) + " " + D(d) + " " + D(f));
    TXiRelationRessourceEleve* t = B->XiRelationRessourceEleve();
    for (uint32_t n : t->ListerRelationsEleveRessourceSurPeriode(
             e, TypeGenreRessource::PartieDivision, d, f, p)) {
      TypeRelationRessourceEleve r = t->Article(n);
      // The membership lies wholly inside the days, so nothing of it is left to keep.
      if (r.DateDebut >= d && r.DateFin <= f) {
        t->DoSupprimer(n);
      } else if (r.DateDebut >= d) {
        // It starts inside the days and ends later, so only the part from the day after f remains.
        r.DateDebut = f + 1;
        t->Modifier(n, r);
      } else {
        // It starts before d. The old end is saved because r is about to be shortened, and it
        // decides whether a second piece is needed. For a removal over 1 to 31 October, a
        // membership from 1 September to 4 July becomes 1 to 30 September, plus a new one from 1
        // November to 4 July. The list must hold only memberships that meet the period: one that
        // ended before d would be lengthened to d - 1 here.
        const TDateTime LFin = r.DateFin;
        r.DateFin = d - 1;
        t->Modifier(n, r);
        if (LFin > f) {
          r.DateDebut = f + 1;
          r.DateFin = LFin;
          t->CreerArticle(r);
        }
      }
    }
  }
};

// A fresh login as a service makes one: a drawn name and password, which
// no report may show.
inline uint32_t LoginFrais(TBaseXiSco* ABase, TypeGenreAuthentifiant AGenre,
                           TypeGenreConnexion AConnexion) {
  // The counter lives as long as the test program and is shared by its fixtures, so the number in
  // a login depends on what ran before and a test cannot expect a given one. The login and
  // password of one draw carry the same number, such as tirage7 and secret7.
  static int LTirage = 0;
  TypeAuthentifiant a;
  ABase->XiAuthentifiant()->InitialiserArticle(&a);
  a.GenreAuthentifiant = AGenre;
  a.GenreConnexion = AConnexion;
  a.Login.SetEnClair(u"tirage" + U(std::to_string(++LTirage)));
  a.MotDePasse.SetEnClair(u"secret" + U(std::to_string(LTirage)));
  return ABase->XiAuthentifiant()->CreerArticle(a);
}

class TElevesEssai : public TDouble, public TNonApplicable_IServiceEleve {
 public:
  TS_CLASSE(TElevesEssai, TDouble)
  TS_INTERFACES(IServiceEleve)
  using TDouble::TDouble;
  // A genre other than ENT and CAS goes to the main login field. The pupil then names the new
  // login, and the record of the former one is not removed here. The journal gives the genre as
  // its integer value.
  void AffecterAuthentifiantInitialDeGenre(uint32_t n, const TypeGenreAuthentifiant& g) override {
    J->Noter("Eleve.Authentifiant " + N(n) + " " + std::to_string(int(g)));
    TypeEleve e = B->XiEleve()->Article(n);
    (g == GAut_ENT   ? e.NumeroAuthentifiantENT
     : g == GAut_CAS ? e.NumeroAuthentifiantCAS
                     : e.NumeroAuthentifiant) = LoginFrais(B, g, GConnex_Eleves);
    B->XiEleve()->Modifier(n, e);
  }
  void Supprimer(uint32_t n, bool) override {
    J->Noter("Eleve.Supprimer " + N(n));
    B->XiEleve()->DoSupprimer(n);
  }
  void ModifierSurModele(uint32_t n, TypeEleve& e, bool, bool, bool, bool, bool) override {
    J->Noter("Eleve.ModifierSurModele " + N(n) + " " + VersUtf8(e.Nom) + "|" + VersUtf8(e.Prenom));
    B->XiEleve()->Modifier(n, e);
  }
  void ModifierDateSortieEtablissement(uint32_t n, TDateTime d, bool ARepercuter,
                                       bool ASupprimerAbsence) override {
    // The two flags close the line as adjoining digits: "10" means that the memberships follow the
    // date and the absences are kept.
    J->Noter("Eleve.ModifierDateSortie " + N(n) + " " + D(d) + " " +
             std::to_string(int(ARepercuter)) + std::to_string(int(ASupprimerAbsence)));
    // This comes before the early return below, so absences are removed even when the date is not
    // carried over to the memberships. An absence that ends after d goes whole, it is not
    // shortened; one that ends on d stays.
    if (ASupprimerAbsence) {
      for (uint32_t k : B->XiAbsenceInternat()->ListerParEleve(n))
        if (B->XiAbsenceInternat()->Article(k).DateFin > d) B->XiAbsenceInternat()->DoSupprimer(k);
    }
    if (!ARepercuter) return;
    TXiRelationRessourceEleve* t = B->XiRelationRessourceEleve();
    // Only memberships of classes are listed, so those of parts and groups keep their dates. The
    // day d remains the last day in the class: with d on 15 December, a membership up to 4 July
    // now ends on 15 December, and one that ended in November is untouched.
    for (uint32_t k : t->ListerRelationsDEleveParGenre(TypeGenreRessource::Classe, n)) {
      TypeRelationRessourceEleve r = t->Article(k);
      if (r.DateFin > d) {
        r.DateFin = d;
        t->Modifier(k, r);
      }
    }
  }
};

// The constructor works in a fixed order, since each step uses numbers from the ones before: the
// year and the services, the placeholders, the classes with their parts, then the pupils and their
// memberships. These records are written straight to the tables, so the doubles have nothing to
// note for them.
class TPersonnesEssai : public ::testing::Test {
 protected:
  TPersonnesEssai() {
    B()->ParametresAnnee()->SetPremiereDate(J(9, 1));
    B()->ParametresAnnee()->SetDerniereDate(J(7, 4));
    // The base is handed the address of a member of this fixture, which is why the destructor has
    // to take it back.
    TSetupBaseXi::SetListeProxies(B(), &Proxies);
    Inscrire<IServiceRelationRessourceEleveSco, TMembresEssai>();
    Inscrire<IServiceGestionRessourcesDeleve, TRessourcesEleveEssai>();
    Inscrire<IServiceEleve, TElevesEssai>();
    ClasseBidon = Classe(u"bidon");
    B()->XiClasse()->SetNumeroClasseVide(ClasseBidon);
    TypeGroupe g;
    B()->XiGroupe()->ValeursParDefaut(g);
    g.NomKIV = g.NomMALVERO = u"bidon";
    GroupeBidon = Refs.Creer(B()->XiGroupe(), g);
    B()->XiGroupe()->SetNumeroGroupeVide(GroupeBidon);
    // The placeholder part hangs from the placeholder class, which must exist by now, and has
    // partition 0 instead of a partition of its own.
    PartieBidon = Partie(ClasseBidon, 0, u"bidon");
    B()->XiPartieDeClasse()->SetNumeroPartieVide(PartieBidon);
    // Classes, Parties and Soeurs are filled together, so one index serves the three: at index 0
    // they hold 6A, 6A1 and 6A2, the last two being parts of the same partition.
    for (const char16_t* c : {u"6A", u"5A", u"4A"}) {
      const uint32_t k = Classe(c);
      Classes.push_back(k);
      TypePartition p;
      B()->XiPartition()->ValeursParDefaut(p);
      p.Nom = u"GAEV";
      p.NumeroClasse = k;
      p.Gaev = true;
      const uint32_t LPartition = Refs.Creer(B()->XiPartition(), p);
      Parties.push_back(Partie(k, LPartition, UString(c) + u"1"));
      Soeurs.push_back(Partie(k, LPartition, UString(c) + u"2"));
    }
    for (int i = 0; i < 6; ++i) {
      Eleves.push_back(Eleve(u"Nom" + U(std::to_string(i)), u"P"));
      // The integer division puts two pupils in each class: 0 and 1 in 6A, 2 and 3 in 5A, 4 and 5
      // in 4A. No pupil is placed in a part; a test that needs it calls Membre itself.
      Membre(Eleves.back(), Classes[i / 2], J(9, 1), J(7, 4));
    }
  }
  ~TPersonnesEssai() override {
    // Members are destroyed in reverse order of declaration, so Proxies would go before Base. The
    // base must drop the address first, and the list is emptied while the base and the journal
    // given to the doubles still exist.
    TSetupBaseXi::SetListeProxies(B(), nullptr);
    Proxies.Vider();
  }
  template <class I, class S>
  void Inscrire() {
    essai_structure::InscrireDouble<I, S>(&Proxies, B(), &Journal);
  }
  template <class I, class S>
  void Substituer() {
    essai_structure::SubstituerDouble<I, S>(&Proxies, B(), &Journal);
  }
  TBaseXiSco* B() { return &*Base; }

  uint32_t Classe(const UString& ANom) {
    TypeClasse c;
    B()->XiClasse()->ValeursParDefaut(c);
    c.Nom = ANom;
    return Refs.Creer(B()->XiClasse(), c);
  }
  uint32_t Partie(uint32_t AClasse, uint32_t APartition, const UString& ANom) {
    TypePartieDeClasse p;
    B()->XiPartieDeClasse()->ValeursParDefaut(p);
    p.Nom = ANom;
    p.NumeroClasse = AClasse;
    p.NumeroPartition = APartition;
    return Refs.Creer(B()->XiPartieDeClasse(), p);
  }
  uint32_t Eleve(const UString& ANom, const UString& APrenom, double AEntree = J(9, 1),
                 double ASortie = 0) {
    TypeEleve e;
    B()->XiEleve()->ValeursParDefaut(e);
    e.Nom = ANom;
    e.Prenom = APrenom;
    // The birth date is the same for each pupil, so calling this twice with the same names gives
    // two pupils alike in name and birth date.
    e.InfoNaissance.Date = EncoderDate(2012, 3, 4);
    e.DateEntreeEtablissement = AEntree;
    e.DateSortieEtablissement = ASortie;
    // Each pupil its own logins: a shared one is a fault of its own.
    e.NumeroAuthentifiant = LoginFrais(B(), GAut_Nebrix, GConnex_Eleves);
    e.NumeroAuthentifiantENT = LoginFrais(B(), GAut_ENT, GConnex_Eleves);
    return Refs.Creer(B()->XiEleve(), e);
  }
  // The record is written without the memberships' double, so the journal keeps no trace of it.
  // ARessource must be a number of the kind AGenre says: for a part, AGenre has to be given, as
  // the default is a class.
  uint32_t Membre(uint32_t AEleve, uint32_t ARessource, double ADebut, double AFin,
                  TypeGenreRessource AGenre = TypeGenreRessource::Classe) {
    TypeRelationRessourceEleve r;
    B()->XiRelationRessourceEleve()->ValeursParDefaut(r);
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.NumeroEleve = AEleve;
    r.DateDebut = ADebut;
    r.DateFin = AFin;
    return Refs.Creer(B()->XiRelationRessourceEleve(), r);
  }
  TypeRelationRessourceEleve LireMembre(uint32_t n) {
    return B()->XiRelationRessourceEleve()->Article(n);
  }
  bool Existe(uint32_t n) { return B()->XiRelationRessourceEleve()->ArticleExiste(n); }

  // The reference pass of the declared verifier, correcting; its text.
  UString PasseReferences(const char16_t* AVerificateur) {
    const TDeclarationVerificateur* d = VerificateurDeclare(AVerificateur);
    EXPECT_NE(d, nullptr);
    // A failed EXPECT does not stop the test, so the null must be caught before d is used; the
    // caller then gets an empty text.
    if (d == nullptr) return {};
    auto v = Nouveau<TVerificateurTableSco>(B(), TableDeclaree(B(), d->Table), *d);
    const uint8_t o = COptVerifCorriger | COptVerifExplicite | COptVerifManuelle;
    return TexteCompletErreur(v->VerifierReferencements(CreerOptionsVerification(o), nullptr));
  }
  // The checks of the declared verifier over its table; the pass's text.
  UString Passe(const char16_t* AVerificateur, bool ACorriger = true) {
    const TDeclarationVerificateur* d = VerificateurDeclare(AVerificateur);
    EXPECT_NE(d, nullptr);
    if (d == nullptr) return {};
    auto v = Nouveau<TVerificateurTableSco>(B(), TableDeclaree(B(), d->Table), *d);
    // With ACorriger false only the correcting bit is dropped, and the pass stays explicit and
    // manual. A test can thus read the report of a fault and then compare Etat before and after.
    const uint8_t o = (ACorriger ? COptVerifCorriger : 0) | COptVerifExplicite | COptVerifManuelle;
    return TexteCompletErreur(v->VerifierSpecifiques(CreerOptionsVerification(o), nullptr));
  }
  // A single-check class method, as the patchers run it; its report.
  UString Seule(const char16_t* AVerificateur, const char16_t* ARegle) {
    const TypeExecutionRegleVerification x =
        TRegistreReglesVerification::Trouver(AVerificateur, ARegle);
    EXPECT_TRUE(bool(x)) << VersUtf8(ARegle);
    if (!x) return {};
    // The rule receives the report by this pointer and fills it itself; the text is read once the
    // rule has returned.
    IPtr<IErreur> LRapport;
    x(B(), LRapport);
    return TexteCompletErreur(LRapport);
  }
  // Every table's article numbers: what a pass that changes nothing keeps.
  std::vector<std::vector<uint32_t>> Etat() {
    // Only numbers are gathered, so comparing two states shows articles created or deleted. An
    // article whose fields alone were changed leaves them equal.
    std::vector<std::vector<uint32_t>> e;
    for (TXiClientServeur_* t : B()->Tables()) e.push_back(t->GetNumerosArticles());
    return e;
  }

  // Today is held at 6 October 2025, inside the school year, so results do not depend on the day
  // the tests run. It is declared before Base and so is built before it and destroyed after it.
  TSourceAujourdhuiModele Aujourdhui{[] { return TDateTime(J(10, 6)); }};
  TBaseScoEssai Base;
  TReferencesRequisesEssai Refs;
  TListeProxiesServicesInvocables Proxies;
  TJournal Journal;
  uint32_t ClasseBidon = 0, GroupeBidon = 0, PartieBidon = 0;
  std::vector<uint32_t> Classes, Parties, Soeurs, Eleves;
};

inline bool Contient(const UString& ATexte, const UString& AMorceau) {
  return ATexte.find(AMorceau) != UString::npos;
}

}  // namespace tessaron::essai_personnes
