// Modification commands: short type names tied to their command classes,
// the mutual links behind them, and command streams written from one table
// and applied to another.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "database/LectureEcritureCommandesModifications.h"
#include "database/ReferencementMutuelDInterfaces.h"
#include "essais/CommandesEssai.h"
#include "essais/MiseEnPageEssai.h"

namespace tessaron {

namespace {

using essai::TCommandeArticleEssai;
using essai::TListeNetFormatterClassEssai;
using essai::TNetXiCommandeEssai;
using essai::TXiArticlesEssai;
using essai::TypeArticleEssai;

// One table, its stored table registered as "ARTICLE" in a context, and a
// reader and writer of commands over that context.
struct TCoteEssai {
  // Members are built in the order of their declaration, which matters here: NetXi needs Table,
  // and Commandes needs Contexte.
  explicit TCoteEssai(
      IPtr<IListeNetFormatterClass> AListe = Nouveau<TListeNetFormatterClassEssai>())
      : Table(CreerNonCompte<TXiArticlesEssai>()),
        NetXi(Nouveau<TNetXiCommandeEssai>(Table)),
        Contexte(Nouveau<TContexteSerialisation>()),
        Commandes(std::move(AListe), Contexte) {
    // Streams name their target by this text and reading looks it up in the context. Two sides
    // register the same name, which is what lets commands written by one apply to the other.
    Contexte->SetObjet(u"ARTICLE", NetXi.get());
  }
  // Table is not reference counted, so it must be destroyed by hand, after this side has let go of
  // NetXi, which was built on it.
  ~TCoteEssai() {
    NetXi = nullptr;
    Table->Detruire();
  }
  // Gives name and value in the table's own order, so comparing two results also compares the
  // order. Idents are left out.
  std::vector<std::pair<UString, int32_t>> Contenu() const {
    std::vector<std::pair<UString, int32_t>> r;
    for (uint32_t n : *Table) r.emplace_back(Table->Article(n).Nom, Table->Article(n).Valeur);
    return r;
  }
  TXiArticlesEssai* Table;
  IPtr<TNetXiCommandeEssai> NetXi;
  IPtr<IContexteSerialisation> Contexte;
  TLectureEcritureCommandesModifications Commandes;
};

// Returns the bytes of one command. The actions used in these tests are 0 for a creation, 1 for a
// modification and 2 for a deletion. The target is passed apart from the side, so that a command
// can aim at a stored datum the side's context does not hold.
std::vector<uint8_t> Serialiser(TCoteEssai& ACote, TCustomNetDonnee* ACible, uint8_t AAction,
                                TypeArticleEssai AArticle) {
  auto c = Nouveau<TCommandeArticleEssai>(ACible, AAction, std::move(AArticle));
  TypeCommandeSerialisee s;
  ACote.Commandes.SerialiserCommande(c.get(), s);
  EXPECT_TRUE(s.Actions.Contient(ACS_EcritureDansFichier) &&
              s.Actions.Contient(ACS_DiffusionClient));
  return s.Flux;
}

// The tests' layout, reporting an error after every command written or read.
class TNetFormatterRefusEssai : public essai::TNetFormatterEssai {
 public:
  TS_CLASSE(TNetFormatterRefusEssai, essai::TNetFormatterEssai)
  using essai::TNetFormatterEssai::TNetFormatterEssai;
  // The inherited call comes first so that bytes really reach the work stream before the error is
  // set; the tests can then check that the stream is emptied after a failure.
  void EcrireCommande(TCommandeModification* ACommande, IPtr<IErreur>& AErreur) override {
    essai::TNetFormatterEssai::EcrireCommande(ACommande, AErreur);
    AErreur = Nouveau<TErreur>(u"écriture refusée");
  }
  // The command is fully read before the error is set, so a command that is not executed was
  // stopped by the error and not by a failed reading.
  void LireCommande(IPtr<TCommandeModification>& ACommande, IPtr<IErreur>& AErreur) override {
    essai::TNetFormatterEssai::LireCommande(ACommande, AErreur);
    AErreur = Nouveau<TErreur>(u"lecture refusée");
  }
};

class TListeRefusEssai : public TListeNetFormatterClass {
 public:
  TS_CLASSE(TListeRefusEssai, TListeNetFormatterClass)
 protected:
  void DeclarerFormatters() override {
    // The current class is the one used for writing; the list holds the layouts that can be read.
    // Here one class serves for both.
    FFormatterCourant = ClasseNetFormatter<TNetFormatterRefusEssai>();
    FFormatters = {FFormatterCourant};
  }
};

// A registry that reads a layout but writes none.
class TListeSansCouranteEssai : public TListeNetFormatterClass {
 public:
  TS_CLASSE(TListeSansCouranteEssai, TListeNetFormatterClass)
 protected:
  void DeclarerFormatters() override {
    // The current class is left unset, which leaves the reader and writer without a formatter.
    FFormatters = {ClasseNetFormatter<essai::TNetFormatterEssai>()};
  }
};

// Lowest byte first: 7 gives 07 00 00 00, and -2 passed as unsigned gives FE FF FF FF.
void Ajouter32(std::vector<uint8_t>& o, uint32_t v) {
  for (int i = 0; i < 4; ++i) o.push_back(uint8_t(v >> (8 * i)));
}
// A text is its length in bytes and then its bytes, without terminator: "XA" gives 02 00 00 00 58
// 41.
void AjouterTexte(std::vector<uint8_t>& o, const std::string& s) {
  Ajouter32(o, uint32_t(s.size()));
  o.insert(o.end(), s.begin(), s.end());
}

}  // namespace

TEST(AliasCommandeTest, NomCourtEtClasseSeRepondent) {
  auto LClasse =
      TObjetSerialisable::DeclarerMetaInfoClasse(TCommandeArticleEssai::ClasseStatique());
  auto LAvecAlias = Supports<IAvecAliasCommande>(LClasse);
  ASSERT_TRUE(LAvecAlias);
  IPtr<IMetaInfo> LAlias = LAvecAlias->GetMetaInfoAlias();
  ASSERT_TRUE(LAlias);
  EXPECT_EQ(u"XA", LAlias->GetNom());
  // The lookup by name ignores case and returns the very same object, hence the comparison of
  // pointers.
  EXPECT_EQ(LAlias.get(), TSingletonMetaInfo::GetMetaInfoParNom(u"xa").get());

  // The way back: from the short name's object to the command's meta-information, then to its
  // class.
  auto LAliasDe = Supports<IAliasCommande>(LAlias);
  ASSERT_TRUE(LAliasDe);
  auto LCommande = Supports<IMetaInfoClasse>(LAliasDe->GetMetaInfoCommande());
  ASSERT_TRUE(LCommande);
  EXPECT_EQ(&TCommandeArticleEssai::ClasseStatique(), LCommande->GetClasse());

  // A second declaration keeps the tie; a class without short name has none.
  TCommandeModification::DeclarerMetaInfoClasse<TCommandeArticleEssai>();
  // The same object is expected, not just an equal name: declaring again must not replace the
  // short name.
  EXPECT_EQ(LAlias.get(), Supports<IAvecAliasCommande>(LClasse)->GetMetaInfoAlias().get());
  EXPECT_FALSE(Supports<IAvecAliasCommande>(
      TObjetSerialisable::DeclarerMetaInfoClasse(TCommandeModification::ClasseStatique())));
  // The two roles stay apart: a command's meta-information has a short name but is not one itself.
  EXPECT_FALSE(Supports<IAliasCommande>(LClasse));
}

TEST(ReferencementMutuelTest, LiensSansComptageEtGroupeAvecSonDernierLien) {
  // The contexts serve only as two counted objects; these variables keep them alive for the whole
  // test.
  IPtr<IInterface> a = Nouveau<TContexteSerialisation>();
  IPtr<IInterface> b = Nouveau<TContexteSerialisation>();
  const TGUID GA = TGUID::Depuis("{00000000-0000-0000-0000-00000000000A}");
  const TGUID GB = TGUID::Depuis("{00000000-0000-0000-0000-00000000000B}");
  const TGUID GC = TGUID::Depuis("{00000000-0000-0000-0000-00000000000C}");
  // The group is held by no smart pointer: it lives as long as one of its links. After the last
  // link is released, r points to freed memory and must not be used.
  auto* r = new TReferencementMutuelDInterfaces;
  IPtr<ILienInterfaces> la = r->GetLienInterfaces(GA);
  IPtr<ILienInterfaces> lb = r->GetLienInterfaces(GB);
  // Asking again for a known identifier returns the existing link, so the count stays at 2.
  EXPECT_EQ(la.get(), r->GetLienInterfaces(GA).get());
  EXPECT_EQ(2, r->GetNombreLiens());
  la->SetInterface(a.get());
  // Sets the object of the other link, GB, from this one; both directions can then be followed.
  la->SetInterfaceLiee(GB, b.get());
  la->SetInterfaceLiee(GC, b.get());  // no such link: nothing
  EXPECT_EQ(2, r->GetNombreLiens());
  // The single reference is that of the variable a: the link adds none, so it does not keep its
  // object alive.
  EXPECT_EQ(1, dynamic_cast<TObjetInterfacable*>(a.get())->CompteurReferences())
      << "held uncounted";
  EXPECT_EQ(b.get(), la->GetInterfaceLiee(GB).get());
  EXPECT_EQ(a.get(), lb->GetInterfaceLiee(GA).get());
  EXPECT_FALSE(lb->GetInterfaceLiee(GC));
  la = nullptr;
  EXPECT_EQ(1, r->GetNombreLiens());
  // The object a still exists, but its link left the group, so it can no longer be reached from
  // lb.
  EXPECT_FALSE(lb->GetInterfaceLiee(GA));
  lb = nullptr;  // the last link frees the group (checked by the leak detector)
}

TEST(LectureEcritureCommandesTest, OctetsDUneCommande) {
  TCoteEssai LSource;
  // The expected bytes are built by hand below. The content takes 6 bytes for "XA", 11 for
  // "ARTICLE", 1 for the action, 4 for the ident, 7 for "Nom" and 4 for the value, 33 in all; with
  // the 7 bytes of "CMD" and the 4 of the size, the command has 44.
  const auto LOctets = Serialiser(LSource, LSource.NetXi.get(), 1, {7, u"Nom", -2});
  std::vector<uint8_t> LContenu;
  AjouterTexte(LContenu, "XA");
  AjouterTexte(LContenu, "ARTICLE");
  LContenu.push_back(1);
  Ajouter32(LContenu, 7);
  AjouterTexte(LContenu, "Nom");
  Ajouter32(LContenu, uint32_t(-2));
  std::vector<uint8_t> LAttendu;
  AjouterTexte(LAttendu, "CMD");
  // The size counts the content alone, neither the "CMD" mark nor itself.
  Ajouter32(LAttendu, uint32_t(LContenu.size()));
  LAttendu.insert(LAttendu.end(), LContenu.begin(), LContenu.end());
  EXPECT_EQ(LAttendu, LOctets);
  // The work stream is emptied: the same command gives the same bytes again.
  EXPECT_EQ(LOctets, Serialiser(LSource, LSource.NetXi.get(), 1, {7, u"Nom", -2}));
  EXPECT_EQ(0, LSource.Commandes.GetNetFormatter()->GetFlux()->GetSize());
}

TEST(LectureEcritureCommandesTest, CommandesDUneTableAppliqueesAUneAutre) {
  TCoteEssai LSource, LDestination;
  std::vector<uint8_t> LFlux;
  auto Enregistrer = [&](uint8_t AAction, uint32_t AIdent) {
    const uint32_t n = LSource.Table->GetNumeroParIdent(AIdent);
    // Number 0 means that the ident is not in the table; the command then carries the ident with
    // an empty name and a zero value.
    TypeArticleEssai a = n ? LSource.Table->Article(n) : TypeArticleEssai{AIdent, {}, 0};
    const auto o = Serialiser(LSource, LSource.NetXi.get(), AAction, a);
    LFlux.insert(LFlux.end(), o.begin(), o.end());
  };
  for (int i = 1; i <= 4; ++i) {
    TypeArticleEssai a{0, u"A" + DepuisUtf8(std::to_string(i)), i};
    LSource.Table->CreerArticle(a);
    // CreerArticle has replaced the ident 0 by the one it assigned, and the command is recorded
    // under that ident.
    Enregistrer(0, a.Ident);
  }
  const uint32_t n2 = LSource.Table->GetNumeroParIdent(2);
  TypeArticleEssai m = LSource.Table->Article(n2);
  m.Valeur = 20;
  LSource.Table->Modifier(n2, m);
  Enregistrer(1, 2);
  // Recorded before the article is deleted, while its name and value can still be read from the
  // table.
  Enregistrer(2, 3);
  LSource.Table->Supprimer(LSource.Table->GetNumeroParIdent(3));

  // A creation that the destination refuses (Ident 1 exists by then): its
  // error is not examined and the commands after it still apply.
  const auto LDoublon = Serialiser(LSource, LSource.NetXi.get(), 0,
                                   LSource.Table->Article(LSource.Table->GetNumeroParIdent(1)));
  // Article 1 has not changed since its creation, so this command has the same length as the first
  // one in the stream, and that length is the offset where the first one ends. Another length
  // would insert it in the middle of a command.
  LFlux.insert(LFlux.begin() + static_cast<std::ptrdiff_t>(LDoublon.size()), LDoublon.begin(),
               LDoublon.end());

  LDestination.Commandes.LireCommandes(LFlux);
  // Four creations, the duplicate, one modification and one deletion make 7: a refused command is
  // counted as executed too.
  EXPECT_EQ(7, LDestination.NetXi->Executees);
  EXPECT_EQ(1, LDestination.NetXi->Refusees);
  EXPECT_EQ(LSource.Contenu(), LDestination.Contenu());
  // The deletion of article 3 and the refused duplicate leave the last ident at 4, as on the
  // source side.
  EXPECT_EQ(4u, LDestination.Table->DernierIdent());
  EXPECT_EQ(0, LDestination.Commandes.GetNetFormatter()->GetFlux()->GetSize());
  EXPECT_EQ(0, LSource.NetXi->Executees);

  // A stream of no command applies nothing.
  LDestination.Commandes.LireCommandes({});
  EXPECT_EQ(7, LDestination.NetXi->Executees);
}

TEST(LectureEcritureCommandesTest, ErreurDeLaMiseEnPageLevee) {
  TCoteEssai LSource;
  // The bytes come from a side with the normal layout, since the refusing one throws as soon as it
  // writes.
  const auto LOctets = Serialiser(LSource, LSource.NetXi.get(), 0, {1, u"Un", 1});
  TCoteEssai LRefus(Nouveau<TListeRefusEssai>());
  auto c = Nouveau<TCommandeArticleEssai>(LRefus.NetXi.get(), 0, TypeArticleEssai{1, u"Un", 1});
  const std::pair<std::function<void()>, UString> LCas[] = {
      {[&] {
         TypeCommandeSerialisee s;
         LRefus.Commandes.SerialiserCommande(c.get(), s);
       },
       u"écriture refusée"},
      {[&] { LRefus.Commandes.LireCommandes(LOctets); }, u"lecture refusée"},
  };
  for (const auto& [LAppel, LMessage] : LCas) {
    // Stays empty if nothing is thrown, and the comparison with the expected message then fails.
    UString LLeve;
    try {
      LAppel();
    } catch (const Exception& e) {
      LLeve = e.Message();
    }
    EXPECT_EQ(LMessage, LLeve);
    // Bytes left behind by a failure would be mixed with the next command, so the work stream must
    // be empty on this path too.
    EXPECT_EQ(0, LRefus.Commandes.GetNetFormatter()->GetFlux()->GetSize());
  }
  EXPECT_EQ(0, LRefus.NetXi->Executees);
}

TEST(LectureEcritureCommandesTest, CibleInconnueArreteLaLecture) {
  TCoteEssai LSource, LDestination;
  // A second stored datum that the destination does not know.
  auto* LAutreTable = CreerNonCompte<TXiArticlesEssai>();
  auto LAutre = Nouveau<TNetXiCommandeEssai>(LAutreTable);
  std::vector<uint8_t> LFlux;
  // A known target, an unknown one, then a known one again: the third command shows whether
  // reading goes on after the error.
  for (auto [c, nom] : {std::pair<TCustomNetDonnee*, const char16_t*>{LSource.NetXi.get(), u"Un"},
                        {LAutre.get(), u"Deux"},
                        {LSource.NetXi.get(), u"Trois"}}) {
    const auto o = Serialiser(LSource, c, 0, {0, nom, 1});
    LFlux.insert(LFlux.end(), o.begin(), o.end());
  }
  // Both stored data are named "ARTICLE": rename the second one in the bytes.
  LAutre = nullptr;
  // This table is not counted either; it is destroyed here by hand once LAutre, built on it, is
  // released.
  LAutreTable->Detruire();
  const std::string LNom = "ARTICLE";
  std::string s(LFlux.begin(), LFlux.end());
  size_t p = s.find(LNom);
  // Each command holds the name once, so the first match belongs to the first command and the next
  // one to the second. Positions in the string are also positions in LFlux.
  p = s.find(LNom, p + 1);
  ASSERT_NE(std::string::npos, p);
  // "INCONNU" has 7 bytes like "ARTICLE", so the text length and the content size written before
  // it stay right.
  std::memcpy(LFlux.data() + p, "INCONNU", 7);

  EXPECT_THROW(LDestination.Commandes.LireCommandes(LFlux), Exception);
  // The first command stays applied: the failure of the second does not undo it, and the third is
  // never reached.
  EXPECT_EQ(1, LDestination.NetXi->Executees);
  EXPECT_EQ(1, LDestination.Table->NbArticles());
  EXPECT_EQ(0, LDestination.Commandes.GetNetFormatter()->GetFlux()->GetSize());
}

TEST(LectureEcritureCommandesTest, SansClasseCouranteLesCommandesSontRefusees) {
  TCoteEssai LSource(Nouveau<TListeSansCouranteEssai>());
  EXPECT_EQ(nullptr, LSource.Commandes.GetNetFormatter());
  TypeCommandeSerialisee LSerialisee;
  auto LCommande =
      Nouveau<TCommandeArticleEssai>(LSource.NetXi.get(), uint8_t(0), TypeArticleEssai{1, u"A", 1});
  EXPECT_THROW(LSource.Commandes.SerialiserCommande(LCommande.get(), LSerialisee),
               EInvalidOperation);
  // These three bytes form no command; the refusal is the same as for writing and concerns the
  // absent formatter, not the content.
  EXPECT_THROW(LSource.Commandes.LireCommandes({1, 2, 3}), EInvalidOperation);
}

}  // namespace tessaron
