// The protected rows of a school table: marked once, refused by the guards,
// given back by a rollback, gone with Vider and with their row; the row of
// a predefined origin; the names of the tables of predefined and default
// rows; the reference of a row to its author.
#include <gtest/gtest.h>

#include <vector>

#include "school/model/core/TablesScoCommun.h"
#include "school/model/core/Type_GenreIndividuAuteur.h"

namespace tessaron {

namespace table_sco_proteges_test {

enum TypeOrigineCreationEssai : uint8_t {
  OCE_Utilisateur,
  OCE_Pre_Un,
  OCE_Pre_Deux,
  OCE_Expl_Plusieurs
};
TS_DECRIRE_ENUM(TypeOrigineCreationEssai, OCE_Utilisateur, OCE_Pre_Un, OCE_Pre_Deux,
                OCE_Expl_Plusieurs)

struct TypeEssaiProtege {
  uint32_t Ident = 0;
  TypeOrigineCreationEssai OrigineCreation = OCE_Utilisateur;
  UString Nom;
};
TS_DECRIRE_RECORD(TypeEssaiProtege, (Ident, OrigineCreation, Nom))

class TXiEssaiProtege : public TXiSco<TypeEssaiProtege> {
 public:
  TS_CLASSE(TXiEssaiProtege, TXiSco<TypeEssaiProtege>)
  explicit TXiEssaiProtege(bool ASuppressionSeulement = false) {
    CreerIndex(true, {u"Nom"});
    DeclarerIndexOrigine(
        CreerIndexDeclare({u"OrigineCreation"}, &TXiEssaiProtege::FiltreIndexOrigineCreation));
    if (ASuppressionSeulement) ProtegerSuppressionSeulement();
  }
  // An explicit origin may be shared.
  TypeModeIndexation FiltreIndexOrigineCreation(const TypeEssaiProtege& A) const {
    switch (A.OrigineCreation) {
      case OCE_Pre_Un:
      case OCE_Pre_Deux:
        return modeUnique;
      case OCE_Expl_Plusieurs:
        return modeNonUnique;
      default:
        return modeNonIndexe;
    }
  }
  uint32_t Creer(UStringView ANom, TypeOrigineCreationEssai AOrigine = OCE_Utilisateur) {
    TypeEssaiProtege r;
    r.Nom = UString(ANom);
    r.OrigineCreation = AOrigine;
    return CreerArticle(r);
  }
};

struct TDetruire {
  void operator()(TObjetInterfacable* o) const { o->Detruire(); }
};
template <class T>
using TPtr = std::unique_ptr<T, TDetruire>;

class TableScoProtegesTest : public ::testing::Test {
 protected:
  TPtr<TXiEssaiProtege> Table{CreerNonCompte<TXiEssaiProtege>()};
  const uint32_t A = Table->Creer(u"A", OCE_Pre_Un);
  const uint32_t B = Table->Creer(u"B", OCE_Pre_Deux);
  const uint32_t C = Table->Creer(u"C");

  // Protected answers the guards and EstProtege alike.
  void AttendreProteges(const std::vector<uint32_t>& AAttendus) {
    EXPECT_EQ(Table->ArticlesProteges(), AAttendus);
    for (uint32_t n : {A, B, C}) {
      const bool p = std::find(AAttendus.begin(), AAttendus.end(), n) != AAttendus.end();
      EXPECT_EQ(Table->EstProtege(n), p) << n;
      EXPECT_EQ(Table->PeutModifier(n), !p) << n;
      EXPECT_EQ(Table->PeutSupprimer(n), !p) << n;
    }
  }
};

TEST_F(TableScoProtegesTest, UneLigneMarqueeEstProtegeeUneFoisDansLOrdre) {
  AttendreProteges({});
  Table->ProtegerArticle(B);
  Table->AjouterArticleProtege(A);
  Table->ProtegerArticle(B);
  Table->ProtegerArticle(0);
  Table->ProtegerArticle(99);
  AttendreProteges({B, A});
  EXPECT_FALSE(Table->EstProtege(0));
  // The guards are advice: the table itself still changes the row.
  TypeEssaiProtege r = Table->Article(A);
  r.Nom = u"A2";
  EXPECT_TRUE(Table->Modifier(A, r));
  Table->ViderArticlesProteges();
  AttendreProteges({});
}

TEST_F(TableScoProtegesTest, UnRollbackRendLeJeuDuNiveau) {
  Table->ProtegerArticle(A);
  // Marked in a level rolled back: not protected.
  Table->DebutTransaction();
  Table->ProtegerArticle(B);
  AttendreProteges({A, B});
  Table->Rollback();
  AttendreProteges({A});
  // Emptied, row deleted, table emptied in a level rolled back: back.
  for (int k = 0; k < 3; ++k) {
    Table->DebutTransaction();
    if (k == 0) Table->ViderArticlesProteges();
    if (k == 1) {
      EXPECT_TRUE(Table->Supprimer(A));
    }
    if (k == 2) Table->Vider();
    EXPECT_FALSE(Table->EstProtege(A)) << k;
    Table->Rollback();
    AttendreProteges({A});
  }
  // Marked in a nested level committed into one rolled back.
  Table->DebutTransaction();
  Table->DebutTransaction();
  Table->ProtegerArticle(C);
  Table->Commit();
  AttendreProteges({A, C});
  Table->Rollback();
  AttendreProteges({A});
  // Committed: kept.
  Table->DebutTransaction();
  Table->ProtegerArticle(B);
  Table->Commit();
  AttendreProteges({A, B});
}

TEST_F(TableScoProtegesTest, AucuneApresViderNiSurLeNumeroDUneLigneSupprimee) {
  Table->ProtegerArticle(A);
  Table->ProtegerArticle(C);
  EXPECT_TRUE(Table->Supprimer(C));
  EXPECT_TRUE(Table->ArticlesProteges() == std::vector<uint32_t>{A});
  // The number, reused by a new row, protects nothing.
  EXPECT_EQ(Table->Creer(u"D"), C);
  EXPECT_FALSE(Table->EstProtege(C));
  Table->Vider();
  EXPECT_TRUE(Table->ArticlesProteges().empty());
  EXPECT_EQ(Table->Creer(u"A"), A);
  EXPECT_FALSE(Table->EstProtege(A));
  EXPECT_TRUE(Table->PeutSupprimer(A));
}

TEST_F(TableScoProtegesTest, SuppressionSeulementRefusee) {
  TPtr<TXiEssaiProtege> t{CreerNonCompte<TXiEssaiProtege>(true)};
  const uint32_t n = t->Creer(u"A", OCE_Pre_Un);
  t->ProtegerArticle(n);
  EXPECT_TRUE(t->PeutModifier(n));
  EXPECT_FALSE(t->PeutSupprimer(n));
}

TEST_F(TableScoProtegesTest, LaLigneDUneOriginePredefinie) {
  EXPECT_EQ(Table->GetNumeroStd(OCE_Pre_Un), A);
  EXPECT_EQ(Table->GetNumeroStd(OCE_Pre_Deux), B);
  EXPECT_EQ(Table->GetNumeroStd(OCE_Utilisateur), 0u);
  // Users' rows share their origin; a predefined origin is held once.
  EXPECT_NE(Table->Creer(u"E"), 0u);
  EXPECT_THROW(Table->Creer(u"F", OCE_Pre_Un), EExceptionCreationImpossible);
  EXPECT_TRUE(Table->Supprimer(B));
  EXPECT_EQ(Table->GetNumeroStd(OCE_Pre_Deux), 0u);
  // An origin that the declaration does not make unique has no predefined
  // row, even when one row alone holds it.
  Table->Creer(u"G", OCE_Expl_Plusieurs);
  EXPECT_EQ(Table->GetNumeroStd(OCE_Expl_Plusieurs), 0u);
  Table->Creer(u"H", OCE_Expl_Plusieurs);
  EXPECT_EQ(Table->GetNumeroStd(OCE_Expl_Plusieurs), 0u);
  // A table that declared no index of origins finds none.
  TPtr<TXiScoDefauts<TypeEssaiProtege>> t{CreerNonCompte<TXiScoDefauts<TypeEssaiProtege>>()};
  TypeEssaiProtege r;
  r.OrigineCreation = OCE_Pre_Un;
  t->CreerArticle(r);
  EXPECT_EQ(t->GetNumeroStd(OCE_Pre_Un), 0u);
}

TEST(TablesScoPredefinisDefauts, LeursListesSontLeJeuProtege) {
  TPtr<TXiScoPredefinis<TypeEssaiProtege>> p{CreerNonCompte<TXiScoPredefinis<TypeEssaiProtege>>()};
  TPtr<TXiScoDefauts<TypeEssaiProtege>> d{CreerNonCompte<TXiScoDefauts<TypeEssaiProtege>>()};
  TypeEssaiProtege r;
  const uint32_t p1 = p->CreerArticle(r);
  const uint32_t p2 = p->CreerArticle(r);
  const uint32_t d1 = d->CreerArticle(r);
  p->AjouterPredefini(p2);
  p->AjouterPredefini(p1);
  d->AjouterDefaut(d1);
  d->AjouterDefaut(7);
  EXPECT_EQ(p->Predefinis(), (std::vector<uint32_t>{p2, p1}));
  EXPECT_FALSE(p->PeutModifier(p1));
  EXPECT_EQ(d->Defauts(), std::vector<uint32_t>{d1});
  EXPECT_TRUE(d->EstDefaut(d1));
  EXPECT_FALSE(d->PeutSupprimer(d1));
  p->DebutTransaction();
  p->ViderPredefinis();
  EXPECT_TRUE(p->Predefinis().empty());
  p->Rollback();
  EXPECT_EQ(p->Predefinis(), (std::vector<uint32_t>{p2, p1}));
  d->Vider();
  EXPECT_TRUE(d->Defauts().empty());
}

struct TypeNoteEssai {
  uint32_t Ident = 0;
  TypeGenreIndividuAuteur GenreIndividu = GIA_Administratif;
  uint32_t NumeroIndividu = 0;
};
TS_DECRIRE_RECORD(TypeNoteEssai, (Ident, GenreIndividu, NumeroIndividu))

class TXiNoteEssai : public TXiSco<TypeNoteEssai> {
 public:
  TS_CLASSE(TXiNoteEssai, TXiSco<TypeNoteEssai>)
  void DeclarerReferencements() override {
    TXiSco<TypeNoteEssai>::DeclarerReferencements();
    DeclarerReferenceIndividuAuteur(*this, u"NumeroIndividu", u"GenreIndividu");
  }
};

TEST(DeclarerReferenceIndividuAuteur, LeNumeroDesigneUneLigneDeLaTableDuGenre) {
  TPtr<TXiEssaiProtege> Professeurs{CreerNonCompte<TXiEssaiProtege>()};
  TPtr<TXiEssaiProtege> Personnels{CreerNonCompte<TXiEssaiProtege>()};
  TPtr<TXiNoteEssai> Notes{CreerNonCompte<TXiNoteEssai>()};
  TAssocParGenreValeurEtTable g;
  g.Associer(GIA_Professeur, Professeurs.get());
  g.Associer(GIA_Personnel, Personnels.get());
  Notes->SetAssocGenre(&g);
  Notes->DeclarerReferencements();
  const uint32_t p = Professeurs->Creer(u"P");
  Personnels->Creer(u"X");
  const uint32_t q = Personnels->Creer(u"Q");
  struct TCas {
    TypeGenreIndividuAuteur Genre;
    uint32_t Numero;
    bool Accepte;
  };
  const TCas LCas[] = {
      {GIA_Professeur, p, true},
      {GIA_Personnel, q, true},
      {GIA_Professeur, q, false},
      {GIA_Personnel, 3, false},
      {GIA_Professeur, 0, true},
      {GIA_Administratif, 0, true},
      // A kind without table: any number.
      {GIA_Administratif, 7, true},
  };
  for (const TCas& c : LCas) {
    TypeNoteEssai r;
    r.GenreIndividu = c.Genre;
    r.NumeroIndividu = c.Numero;
    if (c.Accepte)
      EXPECT_NE(Notes->CreerArticle(r), 0u) << c.Genre << " " << c.Numero;
    else
      EXPECT_THROW(Notes->CreerArticle(r), EExceptionReferencementInvalide)
          << c.Genre << " " << c.Numero;
  }
  // The author is referred to: it is not deleted under the note.
  EXPECT_TRUE(Personnels->EstReferenceParTable(q, Notes.get()));
  Notes->DetruireReferencements();
}

}  // namespace table_sco_proteges_test

}  // namespace tessaron
