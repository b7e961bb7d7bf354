// The catalogue of the school's stored tables and the file base of the
// tests: every declaration is well formed, declares its form for each row of
// its cascade, and a new base with every table written and read back holds
// the same articles.
#include <gtest/gtest.h>

#include <set>

#include "essais/DossierEssai.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/forms/tests/FormesScoEssai.h"

namespace tessaron {
namespace formes_sco {
using namespace essai;

TEST(CatalogueFormesSco, DeclarationsBienFormees) {
  std::set<UString> LNoms;
  for (const TDeclarationTableStockee* d : DeclarationsTablesSco()) {
    SCOPED_TRACE(VersUtf8(d->Nom));
    EXPECT_FALSE(d->Nom.empty());
    for (char16_t c : d->Nom) EXPECT_FALSE(c >= u'a' && c <= u'z');
    EXPECT_TRUE(LNoms.insert(d->Nom).second) << "déclarée deux fois";
    // An obsolete table is read by its older forms only.
    EXPECT_TRUE(d->FormeCourante || !d->FormesAnciennes.empty());
    EXPECT_GE(RangTableSco(d->Nom), 0) << "hors de l'ordre de la base";
    for (size_t i = 1; i < d->FormesAnciennes.size(); ++i)
      EXPECT_LE(d->FormesAnciennes[i - 1].Seuil, d->FormesAnciennes[i].Seuil);
    EXPECT_EQ(DeclarationTableSco(d->Nom), d);
  }
  EXPECT_EQ(DeclarationTableSco(u"INCONNUE"), nullptr);
  // Gathered in the base's order.
  const TListeDeclarationsTables& l = DeclarationsTablesSco();
  for (size_t i = 1; i < l.size(); ++i)
    EXPECT_LT(RangTableSco(l[i - 1]->Nom), RangTableSco(l[i]->Nom));
  EXPECT_EQ(RangTableSco(u"LIBELLEHORAIRE"), 0);
  EXPECT_EQ(RangTableSco(u"ABSENCEFORMATGEP"), 371);
}

// Each row of each cascade gives its form, over the table of its class.
TEST(CatalogueFormesSco, ChaqueFormeSInstancie) {
  // One school base, each table declared alone in turn.
  TBaseFormesScoEssai b;
  for (const TDeclarationTableStockee* d : DeclarationsTablesSco()) {
    SCOPED_TRACE(VersUtf8(d->Nom));
    b.Net->Declarations = {d};
    for (unsigned k = 0; k <= d->FormesAnciennes.size(); ++k) {
      TNetXi* f = b.InstancierForme(*d, k);
      if (!f) continue;  // not stored at that version
      if (d->ClasseTable) {
        ASSERT_NE(f->GetTable(), nullptr);
        EXPECT_TRUE(f->GetTable()->Classe().HeriteDe(*d->ClasseTable));
      }
    }
  }
}

// --- The file base of the tests.

struct TypeNetCiviliteSco {
  uint32_t Ident = 0;
  UString Nom;
};
TS_DECRIRE_RECORD(TypeNetCiviliteSco, (Ident, Nom))

class TNetCiviliteSco : public TNetXiScoType<TypeCivilite, TypeNetCiviliteSco> {
 public:
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

const TDeclarationTableStockee& DeclarationCiviliteEssai() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r;
    r.Nom = u"CIVILITEESSAI";
    r.ClasseTable = &TXiCivilite::ClasseStatique();
    r.FormeCourante = &ConstruireForme<TNetCiviliteSco>;
    return r;
  }();
  return d;
}

class FichierFormesSco : public DossierEssai {};

// A new base with every declared table, written and read back: no error,
// the same articles in every table (initial records included).
TEST_F(FichierFormesSco, UneBaseNeuveSeRelitAvecSesArticles) {
  const UString LFichier = CheminU("sco.nbe");
  const TListeDeclarationsTables& LDeclarations = DeclarationsTablesSco();
  std::vector<int32_t> LNombres;
  TFichiersScoEssai LFichiers(TypeVersion{24, 0, 5, 20}, PCV_NEBRIX);
  {
    TBaseFormesScoEssai b;
    b.Nouvelle();
    for (const TDeclarationTableStockee* d : LDeclarations) {
      TNetXi* f = b.Net->GetNetTableParNom(d->Nom);
      LNombres.push_back(f && f->GetTable() ? f->GetTable()->NbArticles() : -1);
    }
    const IPtr<IErreur> e = b.Ecrire(LFichier);
    EXPECT_FALSE(e) << ArbreErreurs(e);
  }
  TBaseFormesScoEssai b;
  const IPtr<IErreur> e = b.Lire(LFichier);
  EXPECT_FALSE(e) << ArbreErreurs(e);
  for (size_t i = 0; i < LDeclarations.size(); ++i) {
    SCOPED_TRACE(VersUtf8(LDeclarations[i]->Nom));
    TNetXi* f = b.Net->GetNetTableParNom(LDeclarations[i]->Nom);
    EXPECT_EQ(f && f->GetTable() ? f->GetTable()->NbArticles() : -1, LNombres[i]);
  }
}

// The file base of the tests keeps the product and version it was given.
TEST_F(FichierFormesSco, LeFichierGardeSonProduitEtSaVersion) {
  const UString LFichier = CheminU("essai.nbe");
  {
    TFichiersScoEssai LFichiers(TypeVersion{24, 0, 5, 20}, PCV_MALVERO);
    {
      TBaseFormesScoEssai b({&DeclarationCiviliteEssai()});
      b.Nouvelle();
      TypeCivilite c;
      b.Xi()->XiCivilite()->ValeursParDefaut(c);
      c.Nom = u"Dr";
      b.Xi()->XiCivilite()->CreerArticle(c);
      const IPtr<IErreur> e = b.Ecrire(LFichier);
      EXPECT_FALSE(e) << ArbreErreurs(e);
    }
    TBaseFormesScoEssai b({&DeclarationCiviliteEssai()});
    const IPtr<IErreur> e = b.Lire(LFichier);
    EXPECT_FALSE(e) << ArbreErreurs(e);
    EXPECT_EQ(b.Net->GetProduit(), PCV_MALVERO);
    EXPECT_EQ(b.Net->GetVersion(), (TypeVersion{24, 0, 5, 20}));
    ASSERT_EQ(b.Xi()->XiCivilite()->NbArticles(), 1);
    TypeCivilite c;
    b.Xi()->XiCivilite()->Lire(b.Xi()->XiCivilite()->NumeroDeRang(1), c);
    EXPECT_EQ(c.Nom, u"Dr");
  }
  EXPECT_EQ(TNetFormatterNB::ProduitFichier(), PCV_CSTEST);
}

TEST(VersionJusteAvant, DernierNumeroNonNulDecremente) {
  EXPECT_EQ(VersionJusteAvant(TypeVersion{24}), (TypeVersion{23, 255, 255, 255}));
  EXPECT_EQ(VersionJusteAvant(TypeVersion{24, 0, 5}), (TypeVersion{24, 0, 4, 255}));
  EXPECT_EQ(VersionJusteAvant(TypeVersion{22, 0, 1, 1}), (TypeVersion{22, 0, 1, 0}));
  EXPECT_EQ(VersionJusteAvant(TypeVersion{0}), TypeVersion());
}

}  // namespace formes_sco
}  // namespace tessaron
