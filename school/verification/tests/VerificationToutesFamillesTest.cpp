// The whole-base verifier over one graded base holding a fault of each
// family of verifiers: broken references (timetable and communication
// tables), grading services and marks, subjects, courses, responsibles,
// pupils' absences, user copies. A pass with byte 12 reports each family,
// calls no service and changes no record but the courses' extraction
// marks; a correcting pass over the faults the fixture's services repair,
// then a check pass, leaves nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "foundation/noyau/Flux.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/life/TableSco_AbsenceEleve.h"
#include "school/model/life/TableSco_LettreEnvoyee.h"
#include "school/model/life/TableSco_MotifAbsenceEleve.h"
#include "school/model/people/TableSco_Responsable.h"
#include "school/model/settings/TableSco_CopieUtilisateur.h"
#include "school/model/structure/TableSco_Entete.h"
#include "school/model/structure/TableSco_SousMatiere.h"
#include "school/queries/core/RequetesPlaces.h"
#include "school/verification/VerificateurBaseSco.h"
#include "school/verification/tests/GrilleEssai.h"
#include "school/verification/tests/NotationEssai.h"

namespace tessaron {
namespace essai_notation_verifiee {
namespace {

// A record field by field (the formatter writes no record whole).
void EcrireChamps(TBinaryFormatter& AFormateur, const void* AValeur, const TInfoType* AType) {
  if (!AType->Champs.empty()) {
    for (const TInfoChampType& c : AType->Champs)
      EcrireChamps(AFormateur, static_cast<const char*>(AValeur) + c.OffsetCpp, c.Type);
    return;
  }
  if (const TInfoType* e = AType->TypeElement) {
    if (AType->TableauDynamique.Taille) {
      void* t = const_cast<void*>(AValeur);
      const size_t n = AType->TableauDynamique.Taille(AValeur);
      AFormateur.EcrireCardinal(uint32_t(n));
      for (size_t i = 0; i < n; ++i)
        EcrireChamps(AFormateur, AType->TableauDynamique.Element(t, i), e);
    } else {
      for (size_t i = 0; i < AType->NombreElements; ++i)
        EcrireChamps(AFormateur, static_cast<const char*>(AValeur) + i * e->TailleCpp, e);
    }
    return;
  }
  AFormateur.EcrireValeur(AValeur, AType);
}

// A record written as it stands (the table's raw creation, with its Ident):
// a table refuses to create most of these faults.
template <class T>
uint32_t Inserer(TXiClientServeur<T>* AXi, T AEnregistrement) {
  AEnregistrement.Ident = AXi->IdentProchain();
  return AXi->DoCreer(&AEnregistrement);
}

// A record changed as it stands (the table's raw modification).
template <class T, class F>
void Changer(TXiClientServeur<T>* AXi, uint32_t n, F AChanger) {
  T x = AXi->Article(n);
  AChanger(x);
  ASSERT_TRUE(AXi->DoModifier(n, &x));
}

class VerificationToutesFamilles : public TEcoleNotee {
 protected:
  VerificationToutesFamilles() {
    CompleterGrilleEssai(B());
    TypeEntete h;
    B()->XiEntete()->ValeursParDefaut(h);
    h.OrigineCreation = OCE_Pre_Principal;
    B()->XiEntete()->SetNumeroEnteteParDefaut(B()->XiEntete()->CreerArticle(h));
  }

  // The faults whose repairs the fixture serves (added last: the lost
  // subject's number stays free): a sub-subject and a
  // letter whose references are gone, a grading service whose father is
  // lost, a mask of a wrong value, a user group copy without name.
  void FautesReparables() {
    TypeSousMatiere s;
    TypeMatiere LPerdue;
    B()->XiMatiere()->ValeursParDefaut(LPerdue);
    LPerdue.Libelle = LPerdue.Code = u"PERDUE";
    s.NumeroMatiereMere = B()->XiMatiere()->CreerArticle(LPerdue);
    s.Libelle = u"S";
    SousMatiere = B()->XiSousMatiere()->CreerArticle(s);
    TypeLettreEnvoyee l;
    B()->XiLettreEnvoyee()->ValeursParDefaut(l);
    l.NumeroLettreType = 0x7FFFFF;
    Lettre = Inserer(B()->XiLettreEnvoyee(), l);
    ServicePerdu = Service(GS_Matiere, Maths, C1, G, P2);
    EcrirePere(ServicePerdu, 0x7FFFFF);
    const uint32_t e = Eleve(u"A");
    DansClasse(e, C1);
    const uint32_t n = Note(Devoir(Service(GS_Matiere, Francais, C1, 0, P1)), e, 12 * 256);
    TypeMasqueNote m;
    m.NumeroNoteDEleve = n;
    m.Masque = 7;
    Masque = B()->XiMasqueNote()->CreerArticle(m);
    TypeCopieGroupeUtilisateur g;
    CopieGroupe = B()->XiCopieGroupeUtilisateur()->CreerArticle(g);
    // The marked service's teacher teaches the subject group at the level.
    for (const uint32_t p : {P1}) {
      TypeRelationProfMetaMatiere x;
      B()->XiRelationProfMetaMatiere()->ValeursParDefaut(x);
      x.NumeroProfesseur = p;
      x.NumeroMetaMatiere = Meta;
      x.NumeroNiveau = Niveau;
      B()->XiRelationProfMetaMatiere()->CreerArticle(x);
    }
    // Last: a record created afterwards could take the freed number.
    B()->XiMatiere()->DoSupprimer(s.NumeroMatiereMere);
  }
  // Faults whose repairs go through services the fixture lacks: an
  // untrimmed subject, a course of no duration, an untrimmed responsible
  // without logins, two overlapping absences.
  void FautesNonServies() {
    Changer(B()->XiMatiere(), Matiere(u"PHYSIQUE"),
            [](TypeMatiere& m) { m.Libelle = u"PHYSIQUE "; });
    TypeCours c;
    B()->XiCours()->ValeursParDefaut(c);
    c.NumeroMatiere = Maths;
    Changer(B()->XiCours(), Refs.Creer(B()->XiCours(), c), [](TypeCours& x) { x.Duree = 0; });
    TypeResponsable r;
    B()->XiResponsable()->ValeursParDefaut(r);
    r.Nom = u"Dupont";
    Changer(B()->XiResponsable(), Refs.Creer(B()->XiResponsable(), r),
            [](TypeResponsable& x) { x.Nom = u"Dupont "; });
    const uint32_t e = Eleve(u"B");
    DansClasse(e, C2);
    const uint32_t LPremiere = uint32_t(B()->RequetesPlaces()->PremierePlaceAbsolueDeDate(
        B()->ParametresAnnee()->GetPremiereDate()));
    TypeMotifAbsenceEleve m;
    B()->XiMotifAbsenceEleve()->ValeursParDefaut(m);
    m.OrigineCreation = OCMAE_Expl_MotifNonEncoreConnu;
    m.Libelle = u"Non encore connu";
    const uint32_t LMotif = B()->XiMotifAbsenceEleve()->CreerArticle(m);
    for (const uint32_t d : {10u, 15u}) {
      TypeAbsenceEleve a;
      B()->XiAbsenceEleve()->InitialiserArticle(&a);
      a.NumeroEleve = e;
      a.NumeroMotif = a.NumeroMotifParent = LMotif;
      a.PlaceDebut = LPremiere + d;
      a.PlaceFin = LPremiere + d + 10;
      Inserer(B()->XiAbsenceEleve(), a);
    }
  }

  // Every record of every table, the courses' extraction marks apart.
  std::vector<std::vector<uint8_t>> Etat() {
    std::vector<std::vector<uint8_t>> r;
    for (TXiClientServeur_* t : B()->Tables()) {
      TMemoryStream f;
      IPtr<TBinaryFormatter> x = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f);
      for (uint32_t n : t->GetNumerosArticles()) {
        x->EcrireCardinal(n);
        if (t == B()->XiCours()) {
          TypeCours c = B()->XiCours()->Article(n);
          c.EstExtrait = false;
          EcrireChamps(*x, &c, t->Description().TypeInfo);
        } else {
          EcrireChamps(*x, t->Enregistrement(n), t->Description().TypeInfo);
        }
      }
      r.push_back(f.Octets());
    }
    return r;
  }
  UString Verifier(bool ACorriger) {
    IPtr<IVerifiable> v = Nouveau<TVerificateurBaseSco>(B(), false);
    IPtr<IErreur> r;
    v->Verifier(CreerOptionsVerification((ACorriger ? COptVerifCorriger : 0) | COptVerifExplicite |
                                         COptVerifManuelle),
                r);
    return r ? TexteCompletErreur(r) : UString();
  }

  uint32_t SousMatiere = 0, Lettre = 0, ServicePerdu = 0, Masque = 0, CopieGroupe = 0;
};

TEST_F(VerificationToutesFamilles, Octet12SignaleChaqueFamilleSansRienChanger) {
  FautesNonServies();
  FautesReparables();
  const auto LAvant = Etat();
  const UString t = Verifier(false);
  for (const char16_t* LTable :
       {u"TABLE TXiSousMatiere", u"TABLE TXiLettreEnvoyee", u">TXiService>", u">TXiMasqueNote>",
        u">TXiCopieGroupeUtilisateur>", u">TXiMatiere>", u">TXiCours>", u">TXiResponsable>",
        u">TXiAbsenceEleve>"})
    EXPECT_TRUE(Contient(t, LTable)) << VersUtf8(LTable) << "\n" << VersUtf8(t);
  EXPECT_TRUE(Journal.Appels.empty()) << Journal.Appels.front();
  EXPECT_TRUE(Etat() == LAvant);
}

// What the check pass still reports after a correcting pass is what it
// reports over the fixture alone: the records the fixture's holders share
// (reported as multi-referenced, left on purpose) and the fixture's own
// faults whose services it lacks; nothing of the faults added.
TEST_F(VerificationToutesFamilles, CorrectionPuisVerificationSansReste) {
  Verifier(true);
  const UString LResteFixture = Verifier(false);
  FautesReparables();
  const UString LCorrection = Verifier(true);
  EXPECT_FALSE(LCorrection.empty());
  const UString LReste = Verifier(false);
  EXPECT_EQ(LReste, LResteFixture) << VersUtf8(LCorrection);
  EXPECT_FALSE(B()->XiSousMatiere()->ArticleExiste(SousMatiere));
  EXPECT_EQ(B()->XiLettreEnvoyee()->Article(Lettre).NumeroLettreType, 0u);
  EXPECT_FALSE(B()->XiMasqueNote()->ArticleExiste(Masque));
}

}  // namespace
}  // namespace essai_notation_verifiee
}  // namespace tessaron
