/*
 * Writes lists of articles to delete with a binary formatter, reads them back, and feeds the
 * reader streams laid out by hand. A stream carries table names only, so the reader gets a
 * serialisation context that maps ARTICLE and LIGNES to the fixture's stored tables. Ecrire turns
 * a writing function into bytes and Lire loads bytes into a list object, which may already hold
 * lists that the reading must replace. Malformed streams must end in EReadError.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "essais/ArticlesEssai.h"
#include "foundation/noyau/Flux.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "school/base/ArticlesSupprimes.h"

namespace tessaron::articles_supprimes_test {

// A second stored table, of another record layout than "ARTICLE".
struct TypeLigneEssai {
  uint32_t Ident = 0;
  double Montant = 0;
  UString Code;
};
TS_DECRIRE_RECORD(TypeLigneEssai, (Ident, Montant, Code))

class TXiLignesEssai : public TXiClientServeur<TypeLigneEssai> {
 public:
  TS_CLASSE(TXiLignesEssai, TXiClientServeur<TypeLigneEssai>)
};

class TNetXiLignesEssai : public TNetXi {
 public:
  TS_CLASSE(TNetXiLignesEssai, TNetXi)
  explicit TNetXiLignesEssai(TXiClientServeur_* ATable)
      : TNetXi(nullptr, 0, nullptr, nullptr, u"LIGNES", ATable) {}
  void CreerSerialisateur(bool, const TDescriptionEnregistrement*& s) override {
    // The stored record and the memory record are the same type here, so its description serves as
    // serialiser and both conversions below are plain assignments.
    s = &DescriptionEnregistrement<TypeLigneEssai>();
  }
  void ConvertirEnMemoire(const void* AStocke, void* AMemoire, IPtr<IErreur>&, int32_t) override {
    *static_cast<TypeLigneEssai*>(AMemoire) = *static_cast<const TypeLigneEssai*>(AStocke);
  }
  void ConvertirEnStockage(const void* AMemoire, void* AStocke, IPtr<IErreur>&, uint32_t,
                           int32_t) override {
    *static_cast<TypeLigneEssai*>(AStocke) = *static_cast<const TypeLigneEssai*>(AMemoire);
  }
  void EnregistrerModification(int32_t, uint32_t) override {}
};

// Two stored tables found by name through a serialisation context.
class ArticlesSupprimes : public ::testing::Test {
 protected:
  // The order of these members matters: the stored tables take raw pointers to the memory tables,
  // and the context's initialiser uses both stored tables, so each must be built before its users.
  IPtr<essai::TXiArticlesEssai> FArticles = Nouveau<essai::TXiArticlesEssai>();
  IPtr<TXiLignesEssai> FLignes = Nouveau<TXiLignesEssai>();
  IPtr<essai::TNetXiArticlesEssai> FNetArticles =
      Nouveau<essai::TNetXiArticlesEssai>(FArticles.get());
  IPtr<TNetXiLignesEssai> FNetLignes = Nouveau<TNetXiLignesEssai>(FLignes.get());
  IPtr<IContexteSerialisation> FContexte = [this] {
    IPtr<IContexteSerialisation> c = Nouveau<TContexteSerialisation>();
    c->SetObjet(u"ARTICLE", FNetArticles.get());
    c->SetObjet(u"LIGNES", FNetLignes.get());
    return c;
  }();

  IPtr<TArticleNetXiSerialise> Article(uint32_t AIdent, UString ANom, int32_t AValeur) {
    // Enregistrement() is cast without any check, so the type named here must be the record type
    // of the stored table passed above. Ligne follows the same rule with its own record.
    auto a = Nouveau<TArticleNetXiSerialise>(FNetArticles.get());
    *static_cast<essai::TypeArticleEssai*>(a->Enregistrement()) = {AIdent, std::move(ANom),
                                                                   AValeur};
    return a;
  }
  IPtr<TArticleNetXiSerialise> Ligne(uint32_t AIdent, double AMontant, UString ACode) {
    auto a = Nouveau<TArticleNetXiSerialise>(FNetLignes.get());
    *static_cast<TypeLigneEssai*>(a->Enregistrement()) = {AIdent, AMontant, std::move(ACode)};
    return a;
  }
  // The bytes that AEcrire writes on a binary formatter.
  static std::vector<uint8_t> Ecrire(const std::function<void(IFormatter*)>& AEcrire) {
    TMemoryStream f;
    auto b = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f);
    AEcrire(b.get());
    return f.Octets();
  }
  // Reads the bytes into AListe through the context; raises what it raises.
  void Lire(const std::vector<uint8_t>& AOctets, TNetArticlesSupprimes& AListe) {
    TMemoryStream f(AOctets);
    auto b = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f);
    // Set before the reading starts, as table names are resolved through it. Ecrire sets none,
    // because each article to write was built with its stored table.
    b->SetContexte(FContexte);
    AListe.Deserialiser(b.get(), TFSTout::Instance());
  }
  void EcrireArticle(IFormatter* AFormatter, essai::TypeArticleEssai AArticle) {
    FNetArticles->EcrireArticle(AFormatter, &AArticle);
  }
};

TEST_F(ArticlesSupprimes, DeuxTablesAllerRetour) {
  auto LEcrit = Nouveau<TNetArticlesSupprimes>(true);
  // Liste gives the same list again for a repeated name, so Dupont and Éloïse end up together and
  // the count read back is 2.
  LEcrit->Liste(u"ARTICLE").Ajouter(Article(7, u"Dupont", -3));
  LEcrit->Liste(u"ARTICLE").Ajouter(Article(9, u"Éloïse", 12));
  LEcrit->Liste(u"LIGNES").Ajouter(Ligne(4, 2.5, u"X1"));
  const auto LOctets = Ecrire([&](IFormatter* f) { LEcrit->Serialiser(f, TFSTout::Instance()); });

  auto LLu = Nouveau<TNetArticlesSupprimes>(true);
  LLu->Liste(u"ANCIENNE");  // emptied by the reading
  Lire(LOctets, *LLu);
  // This would be 3 if the reading added to what the object already held.
  ASSERT_EQ(LLu->Listes().size(), 2u);
  const TListeArticlesASupprimer& a = *LLu->Listes().at(u"ARTICLE");
  ASSERT_EQ(a.Nombre(), 2);
  // The article read is tied to the very stored table registered in the context.
  EXPECT_EQ(a.Article(0)->NetXi(), FNetArticles.get());
  const auto& a1 = *static_cast<const essai::TypeArticleEssai*>(a.Article(1)->Enregistrement());
  EXPECT_EQ(a1.Ident, 9u);
  EXPECT_EQ(a1.Nom, u"Éloïse");
  EXPECT_EQ(a1.Valeur, 12);
  const TListeArticlesASupprimer& l = *LLu->Listes().at(u"LIGNES");
  ASSERT_EQ(l.Nombre(), 1);
  const auto& l0 = *static_cast<const TypeLigneEssai*>(l.Article(0)->Enregistrement());
  EXPECT_EQ(l0.Ident, 4u);
  EXPECT_EQ(l0.Montant, 2.5);
  EXPECT_EQ(l0.Code, u"X1");
  // Written again, the same bytes.
  EXPECT_EQ(Ecrire([&](IFormatter* f) { LLu->Serialiser(f, TFSTout::Instance()); }), LOctets);
}

TEST_F(ArticlesSupprimes, ZeroTableEtNomRepete) {
  auto LLu = Nouveau<TNetArticlesSupprimes>(true);
  LLu->Liste(u"ARTICLE").Ajouter(Article(1, u"A", 1));
  // A lone zero count is a complete stream, and reading it must still drop the list filled just
  // before.
  Lire(Ecrire([](IFormatter* f) { f->EcrireLongInt(0); }), *LLu);
  EXPECT_TRUE(LLu->Listes().empty());

  // The second list of one name replaces the first.
  const auto LOctets = Ecrire([&](IFormatter* f) {
    // The layout is the number of tables, then for each table its name, its number of articles and
    // the articles themselves.
    f->EcrireLongInt(2);
    f->EcrireString(u"ARTICLE");
    f->EcrireLongInt(2);
    EcrireArticle(f, {1, u"premier", 1});
    EcrireArticle(f, {2, u"premier", 2});
    f->EcrireString(u"ARTICLE");
    f->EcrireLongInt(1);
    EcrireArticle(f, {3, u"second", 3});
  });
  Lire(LOctets, *LLu);
  ASSERT_EQ(LLu->Listes().size(), 1u);
  const TListeArticlesASupprimer& a = *LLu->Listes().at(u"ARTICLE");
  // One article and not three: lists of the same name are not merged, so only Ident 3 is left.
  ASSERT_EQ(a.Nombre(), 1);
  EXPECT_EQ(static_cast<const essai::TypeArticleEssai*>(a.Article(0)->Enregistrement())->Ident, 3u);
}

TEST_F(ArticlesSupprimes, FluxRefuses) {
  struct Cas {
    const char* Nom;
    std::function<void(IFormatter*)> Ecrire;
  };
  // The order of the cases counts: the unknown table must stay at index 2, which the end of the
  // test picks out.
  const Cas LCas[] = {
      {"nombre de tables negatif", [](IFormatter* f) { f->EcrireLongInt(-1); }},
      {"plus de tables que d'octets", [](IFormatter* f) { f->EcrireLongInt(1000); }},
      {"table inconnue",
       [](IFormatter* f) {
         f->EcrireLongInt(1);
         f->EcrireString(u"INCONNUE");
         // With no article announced, the unknown name alone has to cause the refusal.
         f->EcrireLongInt(0);
       }},
      {"nombre d'articles negatif",
       [](IFormatter* f) {
         f->EcrireLongInt(1);
         f->EcrireString(u"ARTICLE");
         f->EcrireLongInt(-5);
       }},
      {"plus d'articles que d'octets",
       [this](IFormatter* f) {
         f->EcrireLongInt(1);
         f->EcrireString(u"ARTICLE");
         // Announces 1073741824 articles while a single one follows.
         f->EcrireLongInt(0x40000000);
         EcrireArticle(f, {1, u"seul", 1});
       }},
      {"article tronque",
       [](IFormatter* f) {
         f->EcrireLongInt(1);
         f->EcrireString(u"ARTICLE");
         f->EcrireLongInt(1);
         // One number stands where a whole article record is due, so the data ends inside the
         // record.
         f->EcrireLongWord(5);
       }},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    auto LLu = Nouveau<TNetArticlesSupprimes>(true);
    EXPECT_THROW(Lire(Ecrire(c.Ecrire), *LLu), EReadError);
  }
  // An unknown table is named in the error.
  auto LLu = Nouveau<TNetArticlesSupprimes>(true);
  try {
    Lire(Ecrire(LCas[2].Ecrire), *LLu);
    // Without this line a reading that raises nothing would pass unnoticed, since the message is
    // checked only in the catch.
    ADD_FAILURE() << "unknown table read";
  } catch (const EReadError& e) {
    EXPECT_EQ(e.Message(), u"Table stockée inconnue : INCONNUE");
  }
}

}  // namespace tessaron::articles_supprimes_test
