// Article parameter serialisers between two bases that number the same
// articles differently: article numbers travel as Idents, (genre, number)
// pairs by the genre's table, whole records in their stored form, through a
// binary formatter and through a loopback pair of interlocutors; the
// serialisers themselves travel by table name, with the proxies that the
// client receives through the proxy exchange, whose descriptions are refused
// when they differ in anything but those serialisers. Malformed values from
// the peer are refused before anything is applied.
#include <gtest/gtest.h>

#include "database/NetXi.h"
#include "essais/CanalDroitsEssai.h"
#include "essais/InterlocuteurBoucle.h"
#include "foundation/noyau/Format.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/FormateurTexte.h"
#include "invocation/ImplServiceGestionProxies.h"
#include "invocation/NetInvocateurService.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "service/application/tests/BaseServiceEssai.h"
#include "service/base/ContexteSerialisationNetBase.h"
#include "service/base/ResultatBase.h"
#include "service/base/ResultatBaseSco.h"
#include "service/base/SerialisateurArticle.h"
#include "service/base/SerialisateurNumeroArticle.h"
#include "service/base/ServiceNebrix.h"
#include "service/base/tests/ServicesEssaiServiceBase.h"

namespace tessaron {
namespace serialisateurs_article_test {

using base_service_essai::TBaseServiceEssai;

// The object read, as its class (nil when it is not one).
template <class T>
IPtr<T> DeClasse(const IPtr<IInterface>& AObjet) {
  // dynamic_cast yields null both for a null source and for an object of another class, so callers
  // check the result with ASSERT_TRUE before they use it.
  return IPtr<T>(dynamic_cast<T*>(AObjet.get()));
}

// Joins the dynamic class name and the message of a raised Exception, so that one comparison
// checks both, as in "EListError: Table stockée inconnue : CLASSES". An action that raises nothing
// gives a fixed text, so a missing refusal fails the comparison. Anything thrown that does not
// derive from Exception goes through to gtest.
UString MessageDe(const std::function<void()>& AAction) {
  try {
    AAction();
  } catch (const Exception& e) {
    return UString(e.NomClasse()) + u": " + e.Message();
  }
  return u"(aucune exception)";
}

// The server's base numbers its classes 6A, 6B, 5A as 1, 2, 3; the client
// received them in another order and numbers them 2, 3, 1.
struct TDeuxBases {
  // The order of these calls gives the two numberings. The server creates 6A, 6B, 5A, then the
  // client receives 5A first, so that the same Ident leads to a different number on each side. The
  // classes come before the pupil because the pupil's record needs Ident5A.
  TDeuxBases() {
    Serveur6A = Serveur.CreerClasse(u"6A", &Ident6A);
    Serveur6B = Serveur.CreerClasse(u"6B", &Ident6B);
    Serveur5A = Serveur.CreerClasse(u"5A", &Ident5A);
    Client5A = Client.RecevoirClasse(u"5A", Ident5A);
    Client6A = Client.RecevoirClasse(u"6A", Ident6A);
    Client6B = Client.RecevoirClasse(u"6B", Ident6B);
    essai::TypeEleveNB e;
    e.Nom = u"Léa";
    e.NumeroClasse = Ident5A;
    ServeurLea = Serveur.Xi->Eleves->CreerArticle(e);
    // CreerArticle fills in the Ident of the record it is given, so e.Ident can be read only after
    // the call above.
    IdentLea = e.Ident;
    // Received before Léa so that it takes the number she would otherwise share with the server's
    // base. Its Ident is one above hers, so the two pupils stay distinct.
    Client.RecevoirEleve(u"Autre", IdentLea + 1, Ident5A);
    ClientLea = Client.RecevoirEleve(u"Léa", IdentLea, Ident5A);
  }
  TBaseServiceEssai Serveur, Client;
  uint32_t Ident6A = 0, Ident6B = 0, Ident5A = 0, IdentLea = 0;
  uint32_t Serveur6A = 0, Serveur6B = 0, Serveur5A = 0, ServeurLea = 0;
  uint32_t Client6A = 0, Client6B = 0, Client5A = 0, ClientLea = 0;
};

// Guards the fixture itself. If both bases gave an article the same number, the tests below would
// pass even with serialisers that convert nothing.
TEST(DeuxBases, NumerotationsDifferentes) {
  TDeuxBases b;
  EXPECT_EQ(b.Client5A, 1u);
  EXPECT_NE(b.Serveur6A, b.Client6A);
  EXPECT_NE(b.ServeurLea, b.ClientLea);
}

// One value written by a serialiser of one base and read by the same kind
// of serialiser of the other.
class EchangeFormateur : public ::testing::Test {
 protected:
  // Puts the value into a temporary container, as an invocation would hold it, then lets the
  // serialiser write that container. The conversion from number to Ident happens in
  // ConteneurVersFormateur, so an article that the writing base lacks raises there and no bytes
  // are returned.
  TypeOctets Ecrire(ISerialisateurParametre& s, void* AValeur, const UString& ANom = u"A") {
    TConteneurTemporaire LInfo = Conteneur(s, ANom);
    s.CopierMemoire(AValeur, LInfo->FAdresseValeur, false);
    TMemoryStream LFlux;
    auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
    s.ConteneurVersFormateur(LInfo.get(), f.get(), false);
    return LFlux.Octets();
  }
  // Reads into a container first and copies to AValeur last. When the read raises, the caller's
  // value is therefore left as it was, which the tests on unknown Idents and truncated records
  // check.
  void Lire(ISerialisateurParametre& s, TypeOctets AOctets, void* AValeur) {
    TConteneurTemporaire LInfo = Conteneur(s, u"A");
    TMemoryStream LFlux(std::move(AOctets));
    auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
    s.FormateurVersConteneur(LInfo.get(), f.get(), false);
    s.CopierMemoire(LInfo->FAdresseValeur, AValeur, false);
  }
  // Builds a container for a parameter described only by its name and serialiser. The descriptions
  // are kept in Infos, each in its own allocation, so that their addresses stay put when the
  // vector grows while several containers are alive, as with LEcrit and LLu in the test by genre.
  TConteneurTemporaire Conteneur(ISerialisateurParametre& s, const UString& ANom) {
    Infos.emplace_back(std::make_unique<TInfoParametreServiceInvocable>());
    Infos.back()->FNom = ANom;
    Infos.back()->FSerialisateur = IPtr<ISerialisateurParametre>(&s);
    return TConteneurTemporaire(*Infos.back(), true);
  }
  std::vector<std::unique_ptr<TInfoParametreServiceInvocable>> Infos;
  TDeuxBases b;
};

TEST_F(EchangeFormateur, NumeroArticleVoyageParSonIdent) {
  auto LServeur = Nouveau<TSerialisateurNumeroArticle>(b.Serveur.Xi->Classes);
  auto LClient = Nouveau<TSerialisateurNumeroArticle>(b.Client.Xi->Classes);
  struct Cas {
    uint32_t Client, Serveur;
  } LCas[] = {
      {b.Client6A, b.Serveur6A}, {b.Client6B, b.Serveur6B}, {b.Client5A, b.Serveur5A}, {0, 0}};
  // Each article goes from client to server and back. With 6A, the client's number 2 leaves as
  // Ident6A in four bytes and is read as 1 by the server, then returns as 2. The last case shows
  // that 0, no article, stays 0 in both directions. LLu starts at 77 so that this 0 must really
  // have been written.
  for (const auto& c : LCas) {
    uint32_t LNumero = c.Client, LLu = 77;
    TypeOctets LOctets = Ecrire(*LClient, &LNumero);
    ASSERT_EQ(LOctets.size(), 4u);
    Lire(*LServeur, LOctets, &LLu);
    EXPECT_EQ(LLu, c.Serveur);
    Lire(*LClient, Ecrire(*LServeur, &LLu), &LNumero);
    EXPECT_EQ(LNumero, c.Client);
  }
  // An article the writer lacks, an Ident the reader lacks.
  uint32_t LInconnu = 40, LLu = 5;
  EXPECT_THROW(Ecrire(*LClient, &LInconnu), EExceptionArticleInexistant);
  // Three failures with distinct causes: number 40 has no article in the writing base, Ident 99
  // has none in the reading one, and two bytes cannot hold an Ident of four. The last line checks
  // that neither failed read touched LLu.
  EXPECT_THROW(Lire(*LServeur, {99, 0, 0, 0}, &LLu), EExceptionArticleInexistant);
  EXPECT_THROW(Lire(*LServeur, {1, 0}, &LLu), EReadError);
  EXPECT_EQ(LLu, 5u);
}

TEST_F(EchangeFormateur, NumeroEtGenreSelonLaTableDuGenre) {
  // The genre is a byte argument; genre 0: classes, 1: pupils, 2: no table,
  // 3 and beyond: outside the array.
  TInfoParametreServiceInvocable LGenre;
  // The genre is described like an ordinary argument. The path given to the serialiser has this
  // single step, and the genre's own serialiser makes it one byte on the stream.
  LGenre.FNom = u"AGenre";
  LGenre.SetSerialisateur(CreerSerialisateurParametre(InfoType<uint8_t>()));
  TypeListeInfoParametresServiceInvocable LChemin;
  LChemin.AjouterInfoParametre(&LGenre);
  auto Creer = [&](TBaseServiceEssai& ABase) {
    // The genre is the index into this array, so the order of the tables must be the same on both
    // sides. A null entry is allowed and means that numbers of that genre travel unconverted.
    return Nouveau<TSerialisateurNumeroEtGenreArticle>(
        LChemin, std::vector<TXiClientServeur_*>{ABase.Xi->Classes, ABase.Xi->Eleves, nullptr});
  };
  auto LServeur = Creer(b.Serveur);
  auto LClient = Creer(b.Client);
  struct Cas {
    uint8_t Genre;
    uint32_t Client, Serveur;
  } LCas[] = {{0, b.Client6A, b.Serveur6A},
              {1, b.ClientLea, b.ServeurLea},
              {2, 1234, 1234},
              {0, 0, 0},
              {1, 0, 0}};
  // Genre 1 goes through the pupils' table, while genre 2 has a null table, so 1234 arrives as
  // 1234. The two cases with number 0 check that no article is looked up for it. The helpers
  // Ecrire and Lire do not serve here, because the genre has to be set and read in the container
  // too.
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Genre);
    TConteneurTemporaire LEcrit = Conteneur(*LClient, u"A");
    // The container carries two values: the genre in a container of its own, reached through
    // FConteneurGenreArticle, and the number in FValeur. Both must be set before writing, since
    // the genre chooses the table that converts the number.
    auto& LNumero = dynamic_cast<TConteneurNumeroEtGenreArticle&>(*LEcrit.get());
    *static_cast<uint8_t*>(LNumero.FConteneurGenreArticle->FAdresseValeur) = c.Genre;
    LNumero.FValeur = c.Client;
    TMemoryStream LFlux;
    {
      auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
      LClient->ConteneurVersFormateur(LEcrit.get(), f.get(), false);
    }
    // One byte of genre, then four of Ident or plain number. The genre comes first because the
    // reader needs it to choose the table for what follows.
    ASSERT_EQ(LFlux.Octets().size(), 5u);
    EXPECT_EQ(LFlux.Octets()[0], c.Genre);
    TConteneurTemporaire LLu = Conteneur(*LServeur, u"A");
    // Writing left the position at the end of the stream, so it goes back to the start before the
    // same bytes are read.
    LFlux.SetPosition(0);
    auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
    LServeur->FormateurVersConteneur(LLu.get(), f.get(), false);
    auto& LNumeroLu = dynamic_cast<TConteneurNumeroEtGenreArticle&>(*LLu.get());
    EXPECT_EQ(LNumeroLu.FValeur, c.Serveur);
    EXPECT_EQ(*static_cast<const uint8_t*>(LNumeroLu.FConteneurGenreArticle->FAdresseValeur),
              c.Genre);
  }
  // Past the array of tables: the read error, nothing held.
  for (uint8_t LGenreLu : {3, 255}) {
    // The array has three tables, so 3 is the first index out of range and 255 is the largest that
    // a byte can carry. Both must be refused before the array is indexed, and FValeur must still
    // be 0 afterwards.
    TConteneurTemporaire LHolder = Conteneur(*LServeur, u"A");
    TMemoryStream LFlux(TypeOctets{LGenreLu, 1, 0, 0, 0});
    auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
    EXPECT_EQ(MessageDe([&] { LServeur->FormateurVersConteneur(LHolder.get(), f.get(), false); }),
              u"EReadError: Erreur de lecture du flux");
    EXPECT_EQ(dynamic_cast<TConteneurNumeroEtGenreArticle&>(*LHolder.get()).FValeur, 0u);
  }
}

TEST_F(EchangeFormateur, ArticleEntierParSaFormeStockee) {
  auto LServeur = Nouveau<TSerialisateurArticle>(b.Serveur.Xi->Classes);
  auto LClient = Nouveau<TSerialisateurArticle>(b.Client.Xi->Classes);
  // The value in memory is the record itself, so the size the serialiser announces must be the one
  // in the table's description. A smaller size would make the container too short for the copy.
  EXPECT_EQ(LServeur->TailleMemoire(),
            static_cast<int32_t>(b.Serveur.Xi->Classes->Description().TailleEnregistrement32));
  essai::TypeClasseNB LClasse, LLue;
  // The client's number serves only to fetch the record. What identifies the class on the other
  // side is the Ident inside it, so the record read by the server must carry Ident6B.
  b.Client.Xi->Classes->Lire(b.Client6B, LClasse);
  TypeOctets LOctets = Ecrire(*LClient, &LClasse);
  Lire(*LServeur, LOctets, &LLue);
  EXPECT_EQ(LLue.Ident, b.Ident6B);
  EXPECT_EQ(LLue.Nom, u"6B");
  // Truncated anywhere: the read error, the caller's record untouched.
  for (size_t n : {size_t{0}, size_t{3}, LOctets.size() - 1}) {
    essai::TypeClasseNB LAvant;
    LAvant.Nom = u"intact";
    TypeOctets LCoupe(LOctets.begin(), LOctets.begin() + static_cast<std::ptrdiff_t>(n));
    EXPECT_THROW(Lire(*LServeur, LCoupe, &LAvant), EReadError) << n;
    EXPECT_EQ(LAvant.Nom, u"intact");
  }
  // A length of text larger than what remains.
  TypeOctets LEnorme = LOctets;
  // These bytes belong to the length of the name. With 0x7F in three of them it announces far more
  // text than the few bytes left, so the length has to be checked against the stream before it is
  // used.
  LEnorme[4] = LEnorme[5] = LEnorme[6] = 0x7F;
  EXPECT_THROW(Lire(*LServeur, LEnorme, &LLue), EReadError);
}

// A serialiser written with one base's context and read with the other's.
template <class T>
IPtr<T> Transmis(T& ASerialisateur, TBaseServiceEssai& ADestination) {
  // The serialiser is written without any context, because only its table's name goes out. The
  // destination's context must be in place before LireInterface, since the name is resolved to a
  // local table during that read. The result is null if the object read is not a T.
  TMemoryStream LFlux;
  auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
  f->EcrireObjet(static_cast<ISerialisateurParametre*>(&ASerialisateur), TFSTout::Instance());
  LFlux.SetPosition(0);
  f->SetContexte(Nouveau<TContexteSerialisationNetBase>(ADestination.Net.get()));
  return DeClasse<T>(f->LireInterface(TFSTout::Instance()));
}

TEST_F(EchangeFormateur, SerialisateursRecusTrouventLaTableLocale) {
  // The temporary serialiser lives until the end of the full expression, so the reference handed
  // to Transmis stays valid during the whole call.
  auto LNumero = Transmis(*Nouveau<TSerialisateurNumeroArticle>(b.Serveur.Xi->Classes), b.Client);
  ASSERT_TRUE(LNumero);
  // Pointers are compared, not names: the received serialiser must use the client's own table and
  // never the one it was written from.
  EXPECT_EQ(LNumero->Table(), b.Client.Xi->Classes);
  auto LArticle = Transmis(*Nouveau<TSerialisateurArticle>(b.Serveur.Xi->Eleves), b.Client);
  ASSERT_TRUE(LArticle);
  EXPECT_EQ(LArticle->Table(), b.Client.Xi->Eleves);
  EXPECT_EQ(LArticle->NetTable(), b.Client.NetTable(u"ELEVES"));
  TypeListeInfoParametresServiceInvocable LChemin;
  auto LGenre =
      Transmis(*Nouveau<TSerialisateurNumeroEtGenreArticle>(
                   LChemin, std::vector<TXiClientServeur_*>{nullptr, b.Serveur.Xi->Eleves}),
               b.Client);
  ASSERT_TRUE(LGenre);
  // The null entry keeps its place. If it were dropped on the way, the pupils would move from
  // genre 1 to genre 0 and numbers would be converted with the wrong table.
  EXPECT_EQ(LGenre->Tables(), (std::vector<TXiClientServeur_*>{nullptr, b.Client.Xi->Eleves}));
  // The received serialiser converts with the receiving base's numbers.
  uint32_t LServeur = b.Serveur6A, LClient = 0;
  // Bytes written by a serialiser of the server are read by the one that has travelled: the
  // server's 1 for 6A becomes the client's 2.
  Lire(*LNumero, Ecrire(*Nouveau<TSerialisateurNumeroArticle>(b.Serveur.Xi->Classes), &LServeur),
       &LClient);
  EXPECT_EQ(LClient, b.Client6A);
}

TEST_F(EchangeFormateur, TableStockeeInconnueNommee) {
  // The reading base lacks "ELEVES".
  auto* LEleves = b.Client.NetTable(u"ELEVES");
  // The context maps a stored table name to the NetTable of its own base. A name it does not know
  // raises an error that quotes the name, rather than giving null.
  auto LContexte = Nouveau<TContexteSerialisationNetBase>(b.Client.Net.get());
  EXPECT_EQ(LContexte->GetObjet(u"ELEVES"), LEleves);
  EXPECT_EQ(MessageDe([&] { LContexte->GetObjet(u"PROFESSEURS"); }),
            u"EListError: Table stockée inconnue : PROFESSEURS");
  TMemoryStream LFlux;
  auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
  auto LEcrit = Nouveau<TSerialisateurNumeroArticle>(b.Serveur.Xi->Classes);
  f->EcrireObjet(static_cast<ISerialisateurParametre*>(LEcrit.get()), TFSTout::Instance());
  // Without context, or with a context of another kind that lacks the name.
  for (IPtr<IInterface> c :
       {IPtr<IInterface>(), IPtr<IInterface>(Nouveau<TContexteSerialisation>())}) {
    // Rewinding is needed on each pass, because the failed read before it stopped somewhere inside
    // the object. With no context at all the outcome is the same named error as with one that
    // lacks the table.
    LFlux.SetPosition(0);
    f->SetContexte(c);
    EXPECT_EQ(MessageDe([&] { f->LireInterface(TFSTout::Instance()); }),
              u"EListError: Table stockée inconnue : CLASSES");
  }
}

TEST_F(EchangeFormateur, ResultatTableauEnIdents) {
  // The result names its table and holds two lists of article numbers that only make sense with
  // that table. The server's {1, 3} in error must therefore arrive as {2, 1}, each list keeping
  // its order, while FNbSucces is a plain count and stays 3.
  auto r = Nouveau<TResultatBaseSuppressionTableauPartielle>();
  r->FNbSucces = 3;
  r->FTable = b.Serveur.NetTable(u"CLASSES")->GetTable();
  r->FNumerosEnErreur = {b.Serveur6A, b.Serveur5A};
  r->FNumerosAnnules = {b.Serveur6B};
  TMemoryStream LFlux;
  auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
  f->EcrireObjet(static_cast<IResultat*>(r.get()), TFSTout::Instance());
  LFlux.SetPosition(0);
  f->SetContexte(Nouveau<TContexteSerialisationNetBase>(b.Client.Net.get()));
  auto LLu =
      DeClasse<TResultatBaseSuppressionTableauPartielle>(f->LireInterface(TFSTout::Instance()));
  ASSERT_TRUE(LLu);
  EXPECT_EQ(LLu->FNbSucces, 3);
  EXPECT_EQ(LLu->FTable, b.Client.NetTable(u"CLASSES")->GetTable());
  EXPECT_EQ(LLu->FNumerosEnErreur, (std::vector<uint32_t>{b.Client6A, b.Client5A}));
  EXPECT_EQ(LLu->FNumerosAnnules, (std::vector<uint32_t>{b.Client6B}));
  // A list longer than the stream: refused before anything is allocated.
  TypeOctets LOctets = LFlux.Octets();
  // Removing the last eight bytes leaves the beginning of the object readable, but the lists
  // announce more than what remains. The read must raise, not return a result with shortened
  // lists.
  TypeOctets LCoupe(LOctets.begin(), LOctets.end() - 8);
  TMemoryStream LFluxCoupe(std::move(LCoupe));
  auto g = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFluxCoupe);
  g->SetContexte(Nouveau<TContexteSerialisationNetBase>(b.Client.Net.get()));
  EXPECT_THROW(g->LireInterface(TFSTout::Instance()), EReadError);
}

TEST_F(EchangeFormateur, FormesPourTrace) {
  TInfoParametreServiceInvocable LGenre, LChamp;
  LGenre.FNom = u"AFiche";
  LChamp.FNom = u"Genre";
  TypeListeInfoParametresServiceInvocable LChemin;
  // The path runs from the innermost step to the argument: the field Genre is added first and the
  // argument AFiche last, and the trace below writes them the other way round, as AFiche.Genre.
  LChemin.AjouterInfoParametre(&LChamp);
  LChemin.AjouterInfoParametre(&LGenre);
  struct Cas {
    IPtr<ISerialisateurParametre> Serialisateur;
    const char* Trace;
  } LCas[] = {
      {Nouveau<TSerialisateurNumeroArticle>(b.Serveur.Xi->Classes),
       "Classe\r\n  TSerialisateurNumeroArticle\r\nNomTable\r\n  CLASSES\r\n"},
      {Nouveau<TSerialisateurNumeroEtGenreArticle>(
           LChemin,
           std::vector<TXiClientServeur_*>{b.Serveur.Xi->Classes, nullptr, b.Serveur.Xi->Eleves}),
       "Classe\r\n  TSerialisateurNumeroEtGenreArticle\r\nInfoParametreGenre\r\n  AFiche.Genre\r\n"
       "Tables\r\n  Table\r\n    CLASSES\r\n  Table\r\n    NIL\r\n  Table\r\n    ELEVES\r\n"},
      {Nouveau<TSerialisateurArticle>(b.Serveur.Xi->Eleves),
       "Classe\r\n  TSerialisateurArticle\r\nTaille\r\n  12\r\nNomNetTable\r\n  ELEVES\r\n"},
  };
  for (const auto& c : LCas) {
    TMemoryStream LFlux;
    auto f = Nouveau<TFormateurTexte>(ENC_UTF8, u"  ", u"", false, &LFlux);
    // The trace form is separate from the binary one and reached through IFSPourTrace. The
    // expected texts fix its layout to the character: two spaces per level, \r\n at each line end,
    // and NIL for a genre without a table.
    As<IFSPourTrace>(c.Serialisateur)->SerialiserPourTrace(f.get(), TFSPourTrace::Instance());
    EXPECT_EQ(std::string(LFlux.Octets().begin(), LFlux.Octets().end()), c.Trace);
  }
}

TEST_F(EchangeFormateur, DeclarationsEtTypesRefuses) {
  auto LInfo = InfoServiceInvocable<IServiceArticlesEssai>();
  auto* LClasses = b.Serveur.Xi->Classes;
  // An unknown name raises at the declaration and is quoted with its method, so a mistake in a
  // service's description shows when it is built and not at the first call.
  EXPECT_EQ(MessageDe([&] {
              DeclarerSerialisateurNumeroArticle(LInfo.get(), u"Absente", u"ANumero", LClasses);
            }),
            u"EListError: Méthode Absente inconnue");
  EXPECT_THROW(
      DeclarerSerialisateurNumeroArticle(LInfo.get(), u"NumeroClasse", u"AAbsent", LClasses),
      EListError);
  TXiClientServeur_* LTables[] = {LClasses};
  EXPECT_EQ(MessageDe([&] {
              DeclarerSerialisateurNumeroEtGenreArticle(LInfo.get(), u"NumeroParGenre", u"ANumero",
                                                        0, LTables, u"AAbsent");
            }),
            u"EListError: Paramètre AAbsent inconnu dans la méthode NumeroParGenre");
  // Bound to the parameter's type: 32-bit integers, the table's own record.
  EXPECT_THROW(
      DeclarerSerialisateurNumeroArticle(LInfo.get(), u"RenommerClasse", u"ANom", LClasses),
      EInvalidCast);
  // Both are records, but the table's record must be the very type of the parameter. The pupils'
  // table is refused for a class, since copying one form into the memory of the other would not
  // fit.
  EXPECT_THROW(
      DeclarerSerialisateurArticle(LInfo.get(), u"CopierClasse", u"AClasse", b.Serveur.Xi->Eleves),
      EInvalidCast);
  // A serialiser of whole records cannot do without a table, unlike an entry in the array of
  // genres, which may be null.
  EXPECT_THROW(Nouveau<TSerialisateurArticle>(nullptr), EInvalidOperation);
  // Declared case-insensitively, as the descriptions find their names.
  DeclarerSerialisateurNumeroArticle(LInfo.get(), u"numeroclasse", u"ANUMERO", LClasses);
  // Looked up under the exact names after a declaration in other cases, which shows that the
  // serialiser was set on the existing parameter.
  EXPECT_TRUE(dynamic_cast<TSerialisateurNumeroArticle*>(
      LInfo->GetInfoMethodeDeNom(u"NumeroClasse")->GetSerialisateurParametre(u"ANumero").get()));
}

// ---------------------------------------------------------------------------
// Through a loopback pair of interlocutors.

class TServiceArticlesEssai : public TServiceNebrix, public virtual IServiceArticlesEssai {
 public:
  TS_CLASSE(TServiceArticlesEssai, TServiceNebrix)
  TS_INTERFACES(IServiceArticlesEssai)
  TServiceArticlesEssai(TListeProxiesServicesInvocables* AListe, TBaseServiceEssai& ABase)
      : TServiceNebrix(AListe, ABase.Net.get(), ABase.Xi), FBaseEssai(ABase) {}

  uint32_t NumeroClasse(uint32_t ANumero) override {
    // Records the number as it arrives, after conversion into the server's numbering. A call that
    // fails while its arguments are read leaves no entry here, and the tests use that to tell
    // where an error arose.
    Recus.push_back(ANumero);
    return Retour ? Retour : ANumero;
  }
  uint32_t NumeroParGenre(uint8_t, uint32_t ANumero) override { return ANumero; }
  void CopierClasse(const TypeClasseNB& AClasse, TypeClasseNB& ACopie) override {
    ACopie = AClasse;
    // The added star proves that the copy passed through this method and was not just the caller's
    // record given back.
    ACopie.Nom += u"*";
  }
  uint32_t Valeur(uint32_t AValeur) override { return AValeur + 1; }
  // The article is modified before either failure, so that there is something to undo. AEchec 0
  // ends the transaction normally, 1 ends it with an error result that TerminerOuLever raises, and
  // 2 throws before t is ended, which leaves the undoing to the destructor of t during unwinding.
  void RenommerClasse(uint32_t ANumero, const UString& ANom, int32_t AEchec) override {
    TTransactionService t(*this, 1);
    ControlerArticleModifiable(FBaseEssai.Xi->Classes, ANumero);
    TypeClasseNB c;
    FBaseEssai.Xi->Classes->Lire(ANumero, c);
    c.Nom = ANom;
    FBaseEssai.Xi->Classes->Modifier(ANumero, c);
    if (AEchec == 2) throw EConvertError(u"interrompu");
    t.TerminerOuLever(AEchec == 1 ? IPtr<IResultat>(Nouveau<TResultatErreurLogiqueMetier>())
                                  : nullptr);
  }
  void SansDroit(uint32_t) override {}

  std::vector<uint32_t> Recus;
  uint32_t Retour = 0;  // answered in place of the number received when set

 protected:
  // Registers the proxy that clients receive through the exchange. Its description is bound to the
  // server's tables, and the client binds it to its own when it reads it.
  void DeclarerProxies() override {
    RecenserProxy(Nouveau<TProxyGeneriqueServiceInvocable>(Description(FBaseEssai), false,
                                                           KTousTypesDeClient));
  }

 public:
  // The description of the interface with the serialisers of a base's tables.
  static IPtr<IInfoServiceInvocable> Description(TBaseServiceEssai& ABase) {
    auto LInfo = InfoServiceInvocable<IServiceArticlesEssai>();
    TXiClientServeur_* LTables[] = {ABase.Xi->Classes, ABase.Xi->Eleves, nullptr};
    DeclarerSerialisateurNumeroArticle(LInfo.get(), u"NumeroClasse", u"ANumero", ABase.Xi->Classes);
    // Result is the name under which the return value is described. Being an article number, it
    // needs its own declaration to be converted on the way back.
    DeclarerSerialisateurNumeroArticle(LInfo.get(), u"NumeroClasse", u"Result", ABase.Xi->Classes);
    // The 2 is the last index of LTables. Only ANumero is declared here: the result of
    // NumeroParGenre remains a plain integer, so a remote caller gets the number as the server
    // knows it.
    DeclarerSerialisateurNumeroEtGenreArticle(LInfo.get(), u"NumeroParGenre", u"ANumero", 2,
                                              LTables, u"AGenre");
    DeclarerSerialisateurArticle(LInfo.get(), u"CopierClasse", u"AClasse", ABase.Xi->Classes);
    DeclarerSerialisateurArticle(LInfo.get(), u"CopierClasse", u"ACopie", ABase.Xi->Classes);
    DeclarerSerialisateurNumeroArticle(LInfo.get(), u"RenommerClasse", u"ANumero",
                                       ABase.Xi->Classes);
    return LInfo;
  }

 private:
  // Held by reference, so the base must outlive the service.
  TBaseServiceEssai& FBaseEssai;
};

// ---------------------------------------------------------------------------
// Descriptions received by the client: the server's serialisers come bound to
// the client's tables, anything else that differs is refused.

// The proxy of ADescription read by the client.
IPtr<IProxyServiceInvocable> ProxyLuParLeClient(const IPtr<IInfoServiceInvocable>& ADescription,
                                                TBaseServiceEssai& AClient) {
  // Sends a proxy through memory as the exchange would. Writing needs no context, but reading
  // needs the client's, and a description that differs is refused inside LireInterface, so no
  // proxy is returned in that case.
  IPtr<IProxyServiceInvocable> LProxy =
      Nouveau<TProxyGeneriqueServiceInvocable>(ADescription, false, 1);
  TMemoryStream LFlux;
  auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
  f->EcrireObjet(LProxy.get(), TFSTout::Instance());
  LFlux.SetPosition(0);
  f->SetContexte(Nouveau<TContexteSerialisationNetBase>(AClient.Net.get()));
  return Supports<IProxyServiceInvocable>(f->LireInterface(TFSTout::Instance()));
}

TEST_F(EchangeFormateur, DescriptionRecueQuiDiffereRefusee) {
  TInfoParametreServiceInvocable LAutre;  // a genre this program's method lacks
  LAutre.FNom = u"AAutre";
  LAutre.FOffset = 12;
  LAutre.FModes = {mpEntrant};
  LAutre.FSerialisateur = CreerSerialisateurParametre(InfoType<uint8_t>());
  TInfoParametreServiceInvocable LDecale;  // AGenre at another offset
  LDecale.FNom = u"AGenre";
  LDecale.FOffset = 16;
  LDecale.FModes = {mpEntrant};
  LDecale.FSerialisateur = CreerSerialisateurParametre(InfoType<uint8_t>());
  auto* LClasses = b.Serveur.Xi->Classes;
  std::vector<TXiClientServeur_*> LTables{LClasses, b.Serveur.Xi->Eleves};
  // Sets the serialiser straight on the parameter, past the type checks of the declaring
  // functions, which would raise for most of these mismatches. The test can thus present
  // descriptions that the server's own code could not declare.
  auto Poser = [](IInfoServiceInvocable& i, const char16_t* AMethode, const char16_t* AParametre,
                  IPtr<ISerialisateurParametre> s) {
    i.GetInfoMethodeDeNom(AMethode)->GetInfoParametre(AParametre)->FSerialisateur = std::move(s);
  };
  // Builds a genre serialiser whose path is the given parameter alone. Everything else matches the
  // server's, so a refusal can only come from that step.
  auto Genre = [&](TInfoParametreServiceInvocable& AGenre) {
    TypeListeInfoParametresServiceInvocable LChemin;
    LChemin.AjouterInfoParametre(&AGenre);
    return Nouveau<TSerialisateurNumeroEtGenreArticle>(LChemin, LTables);
  };
  struct Cas {
    const char* Nom;
    std::function<void(IInfoServiceInvocable&)> Modifier;
    bool Accepte;
  } LCas[] = {
      {"as declared by the server", [](IInfoServiceInvocable&) {}, true},
      {"method renamed",
       [](IInfoServiceInvocable& i) { i.GetInfoMethodeDeNom(u"Valeur")->FNom = u"Valeurs"; },
       false},
      {"frame size",
       [](IInfoServiceInvocable& i) { i.GetInfoMethodeDeNom(u"NumeroClasse")->FTaillePile += 4; },
       false},
      {"article number become out",
       [](IInfoServiceInvocable& i) {
         i.GetInfoMethodeDeNom(u"NumeroClasse")->GetInfoParametre(u"ANumero")->FModes = {mpSortant};
       },
       false},
      {"text for an article number",
       [&](IInfoServiceInvocable& i) {
         Poser(i, u"NumeroClasse", u"ANumero", Nouveau<TSerialisateurParametreString>());
       },
       false},
      {"article number for a text",
       [&](IInfoServiceInvocable& i) {
         Poser(i, u"RenommerClasse", u"ANom", Nouveau<TSerialisateurNumeroArticle>(LClasses));
       },
       false},
      {"article number for a record",
       [&](IInfoServiceInvocable& i) {
         Poser(i, u"CopierClasse", u"AClasse", Nouveau<TSerialisateurNumeroArticle>(LClasses));
       },
       false},
      {"record for an integer",
       [&](IInfoServiceInvocable& i) {
         Poser(i, u"Valeur", u"AValeur", Nouveau<TSerialisateurArticle>(LClasses));
       },
       false},
      {"record of another table",
       [&](IInfoServiceInvocable& i) {
         Poser(i, u"CopierClasse", u"ACopie", Nouveau<TSerialisateurArticle>(b.Serveur.Xi->Eleves));
       },
       false},
      {"genre of four bytes",
       [&](IInfoServiceInvocable& i) {
         // The uint32_t result stands in for the genre. The declaration itself accepts this, so it
         // is the reader that has to refuse a genre wider than one byte.
         DeclarerSerialisateurNumeroEtGenreArticle(&i, u"NumeroParGenre", u"ANumero", 1, LTables,
                                                   u"Result");
       },
       false},
      {"genre this program lacks",
       [&](IInfoServiceInvocable& i) { Poser(i, u"NumeroParGenre", u"ANumero", Genre(LAutre)); },
       false},
      {"genre described otherwise",
       [&](IInfoServiceInvocable& i) { Poser(i, u"NumeroParGenre", u"ANumero", Genre(LDecale)); },
       false},
  };
  // One message serves for every difference. It names the service by its identifier and does not
  // say which method or parameter differs.
  const UString LRefus =
      u"EInvalidOperation: La description reçue du service {1DA75F38-EFBE-4899-9C35-83690D7BE94C} "
      u"diffère de celle de ce programme";
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // A new description is built for each case because Modifier changes it in place. One shared
    // between cases would carry the earlier changes along, and a later case could be refused for
    // the wrong reason.
    auto LInfo = TServiceArticlesEssai::Description(b.Serveur);
    c.Modifier(*LInfo);
    IPtr<IProxyServiceInvocable> LProxy;
    const UString LMessage = MessageDe([&] { LProxy = ProxyLuParLeClient(LInfo, b.Client); });
    if (c.Accepte) {
      EXPECT_EQ(LMessage, u"(aucune exception)");
      EXPECT_TRUE(Supports<IServiceArticlesEssai>(LProxy));
    } else {
      EXPECT_EQ(LMessage, LRefus);
    }
  }
}

// The genre value is written into its holder as one byte.
TEST_F(EchangeFormateur, GenreRecuSurUnOctetSeulement) {
  // Size alone does not decide: bool is refused although it usually fills one byte, while signed,
  // unsigned and enumerated bytes are taken. With uint16_t, one byte written would set only half
  // of the value.
  struct Cas {
    const TInfoType* Type;
    bool Accepte;
  } LCas[] = {{InfoType<uint8_t>(), true},
              {InfoType<int8_t>(), true},
              {InfoType<TypeModeParametre>(), true},
              {InfoType<bool>(), false},
              {InfoType<uint16_t>(), false}};
  for (const auto& c : LCas) {
    SCOPED_TRACE(VersUtf8(c.Type->Nom));
    // This program's method: (AGenre, ANumero).
    TypeListeInfoParametresServiceInvocable LLocaux(true);
    LLocaux.CreerInfoParametres(2);
    const TInfoType* LTypes[] = {c.Type, InfoType<uint32_t>()};
    const char16_t* LNoms[] = {u"AGenre", u"ANumero"};
    for (int32_t k = 0; k < 2; ++k) {
      LLocaux[k]->FNom = LNoms[k];
      // The genre lies at offset 8 and the number at 12, four bytes apart whatever the genre's own
      // size.
      LLocaux[k]->FOffset = 8 + 4 * k;
      LLocaux[k]->FModes = {mpEntrant};
      LLocaux[k]->FIndiceCadre = k;
      LLocaux[k]->FType = LTypes[k];
      LLocaux[k]->SetSerialisateur(CreerSerialisateurParametre(LTypes[k]));
    }
    // As read: the path holds a description of its own, written alike.
    TInfoParametreServiceInvocable LGenreRecu;
    // Same name, offset, modes and kind of serialiser as LLocaux[0], but a distinct object. FType
    // and FIndiceCadre are not set, and the match must succeed without them.
    LGenreRecu.FNom = u"AGenre";
    LGenreRecu.FOffset = 8;
    LGenreRecu.FModes = {mpEntrant};
    LGenreRecu.FSerialisateur = CreerSerialisateurParametre(c.Type);
    TypeListeInfoParametresServiceInvocable LChemin;
    LChemin.AjouterInfoParametre(&LGenreRecu);
    auto s = Nouveau<TSerialisateurNumeroEtGenreArticle>(
        LChemin, std::vector<TXiClientServeur_*>{b.Client.Xi->Classes});
    // Asks whether s may take the place of the local serialiser of ANumero. On success the path is
    // rebound as well: its step becomes LLocaux[0] itself and no longer LGenreRecu, so the genre
    // is found through this program's own description.
    EXPECT_EQ(s->LierALaPlaceDe(*LLocaux[1], LLocaux), c.Accepte);
    if (c.Accepte) {
      EXPECT_EQ(s->CheminGenre()[0], LLocaux[0]);
    }
  }
}

// The client holds the server's proxies, received through the proxy exchange.
class EchangeInterlocuteurs : public ::testing::Test {
 protected:
  // The order matters. The two ends are linked and given their contexts first, because table names
  // are resolved while the proxies are read. The services must be in the server's list before
  // RecupererProxiesDistants, which only brings back what is registered by then.
  void SetUp() override {
    FServeur = Nouveau<TInterlocuteurBoucle>(0);
    FClient = Nouveau<TInterlocuteurBoucle>(KTypeDeClientNotification);
    FServeur->Relier(FClient.get());
    FClient->Relier(FServeur.get());
    FServeur->SetContexteSerialisation(Nouveau<TContexteSerialisationNetBase>(b.Serveur.Net.get()));
    FClient->SetContexteSerialisation(Nouveau<TContexteSerialisationNetBase>(b.Client.Net.get()));
    Nouveau<TServiceGestionProxies>(FServeur->GetListeProxies(), nullptr);
    FService = Nouveau<TServiceArticlesEssai>(FServeur->GetListeProxies(), b.Serveur);
    FInvocateur = Nouveau<TNetInvocateurService>(FClient, KTypeDeClientNotification,
                                                 KIdentifiantListeProxiesPropre);
    RecupererProxiesDistants(&FRecus, FInvocateur, nullptr);
    FProxy = FRecus.GetProxy(IServiceArticlesEssai::IID);
    FAppel = FRecus.GetService<IServiceArticlesEssai>();
  }
  // Releases the client's side first, then the service and the server's list. Emptying FRecus
  // breaks the chain from proxies to invoker to client before the interlocutors go.
  void TearDown() override {
    // The proxies hold the invoker, which holds the client.
    FAppel = nullptr;
    FProxy = nullptr;
    FRecus.Vider();
    FService = nullptr;
    FServeur->GetListeProxies()->Vider();
  }

  // Declared first, hence destroyed last: the contexts, the service and the serialisers below all
  // refer to these bases.
  TDeuxBases b;
  IPtr<TInterlocuteurBoucle> FServeur, FClient;
  IPtr<TServiceArticlesEssai> FService;
  IPtr<IInvocateurService> FInvocateur;
  TListeProxiesServicesInvocables FRecus;
  IPtr<IProxyServiceInvocable> FProxy;
  IPtr<IServiceArticlesEssai> FAppel;
};

TEST_F(EchangeInterlocuteurs, ProxyRecuLieAuxTablesDuClient) {
  ASSERT_TRUE(FAppel);
  // The description is taken from the proxy actually received, so these checks cover the whole
  // exchange and not a serialiser read alone.
  auto LInfo = As<IAvecInfoServiceInvocable>(FProxy)->GetInfoServiceInvocable();
  auto Serialisateur = [&](const char16_t* AMethode, const char16_t* AParametre) {
    return LInfo->GetInfoMethodeDeNom(AMethode)->GetSerialisateurParametre(AParametre).get();
  };
  for (const char16_t* p : {u"ANumero", u"Result"}) {
    auto* s = dynamic_cast<TSerialisateurNumeroArticle*>(Serialisateur(u"NumeroClasse", p));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->Table(), b.Client.Xi->Classes);
  }
  auto* LGenre = dynamic_cast<TSerialisateurNumeroEtGenreArticle*>(
      Serialisateur(u"NumeroParGenre", u"ANumero"));
  ASSERT_TRUE(LGenre);
  EXPECT_EQ(LGenre->Tables(),
            (std::vector<TXiClientServeur_*>{b.Client.Xi->Classes, b.Client.Xi->Eleves, nullptr}));
  for (const char16_t* p : {u"AClasse", u"ACopie"}) {
    auto* s = dynamic_cast<TSerialisateurArticle*>(Serialisateur(u"CopierClasse", p));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->NetTable(), b.Client.NetTable(u"CLASSES"));
  }
}

// A description the client cannot take fails the whole exchange; the proxies
// already held keep working.
TEST_F(EchangeInterlocuteurs, ProxyRecuDifferentRefuseALEchange) {
  // A record of the pupils for a class.
  auto LInfo = TServiceArticlesEssai::Description(b.Serveur);
  LInfo->GetInfoMethodeDeNom(u"CopierClasse")->GetInfoParametre(u"AClasse")->FSerialisateur =
      Nouveau<TSerialisateurArticle>(b.Serveur.Xi->Eleves);
  IPtr<IProxyServiceInvocable> LProxy =
      Nouveau<TProxyGeneriqueServiceInvocable>(LInfo, false, KTousTypesDeClient);
  LProxy->SetService(IPtr<IInterface>(static_cast<IInterface*>(FService.get())));
  // The proxy joins the valid one for the same interface in the server's list, so the next
  // exchange carries both.
  FServeur->GetListeProxies()->AjouterProxy(LProxy);
  TListeProxiesServicesInvocables LRecus;
  EXPECT_EQ(MessageDe([&] { RecupererProxiesDistants(&LRecus, FInvocateur, nullptr); }),
            u"EInvalidOperation: La description reçue du service "
            u"{1DA75F38-EFBE-4899-9C35-83690D7BE94C} diffère de "
            u"celle de ce programme");
  // Nothing is kept from a failed exchange, not even the proxies that could have been accepted.
  // The call below uses FAppel, from the earlier exchange, which must be unaffected.
  EXPECT_EQ(LRecus.Nombre(), 0);
  EXPECT_EQ(FAppel->NumeroClasse(b.Client6B), b.Client6B);
}

TEST_F(EchangeInterlocuteurs, ChaqueCoteTrouveSonArticle) {
  // The argument goes from 2 to 1 and the result from 1 back to 2. That equality would also hold
  // if nothing were converted, so the list checked in FService->Recus is what proves the
  // conversion.
  EXPECT_EQ(FAppel->NumeroClasse(b.Client6A), b.Client6A);
  EXPECT_EQ(FAppel->NumeroClasse(b.Client5A), b.Client5A);
  EXPECT_EQ(FAppel->NumeroClasse(0), 0u);
  EXPECT_EQ(FService->Recus, (std::vector<uint32_t>{b.Serveur6A, b.Serveur5A, 0}));
  // The argument is converted but the result is not declared as an article, so the caller sees the
  // server's number. Genre 2 has no table, and 4321 crosses unchanged both ways.
  EXPECT_EQ(FAppel->NumeroParGenre(0, b.Client6B), b.Serveur6B);
  EXPECT_EQ(FAppel->NumeroParGenre(1, b.ClientLea), b.ServeurLea);
  EXPECT_EQ(FAppel->NumeroParGenre(2, 4321), 4321u);
  TypeClasseNB LClasse, LCopie;
  b.Client.Xi->Classes->Lire(b.Client5A, LClasse);
  FAppel->CopierClasse(LClasse, LCopie);
  EXPECT_EQ(LCopie.Nom, u"5A*");
  EXPECT_EQ(LCopie.Ident, b.Ident5A);
  EXPECT_EQ(FAppel->Valeur(41), 42u);
}

TEST_F(EchangeInterlocuteurs, ArticleInconnuEtCanalToujoursEnEtat) {
  // Unknown at the caller: raised before anything leaves.
  EXPECT_THROW(FAppel->NumeroClasse(50), EExceptionArticleInexistant);
  // Unknown to the server (deleted there): raised there, back as its class.
  b.Serveur.Xi->Classes->Supprimer(b.Serveur6B);
  // The client still has 6B, so its Ident leaves normally and the error arises while the server
  // reads the argument. The empty Recus shows that the service's method ran for neither failed
  // call.
  EXPECT_EQ(MessageDe([&] { FAppel->NumeroClasse(b.Client6B); }),
            u"EExceptionArticleInexistant: Article inexistant");
  EXPECT_TRUE(FService->Recus.empty());
  // Unknown to the caller when the reply is read: raised at the caller.
  b.Client.Xi->Classes->Supprimer(b.Client6A);
  // The server still has 6A and answers with it, but the client has just deleted its own. The call
  // is carried out on the server, as Recus shows, and fails only when the result is converted.
  FService->Retour = b.Serveur6A;
  EXPECT_THROW(FAppel->NumeroClasse(b.Client5A), EExceptionArticleInexistant);
  EXPECT_EQ(FService->Recus, (std::vector<uint32_t>{b.Serveur5A}));
  FService->Retour = 0;
  // Further calls succeed on the same channel after the three failures, so none of them left data
  // behind that the next exchange would misread.
  EXPECT_EQ(FAppel->NumeroClasse(b.Client5A), b.Client5A);
  EXPECT_EQ(FAppel->Valeur(1), 2u);
}

TEST_F(EchangeInterlocuteurs, TransactionDuServiceSelonSonIssue) {
  FAppel->RenommerClasse(b.Client6A, u"6C", 0);
  EXPECT_EQ(b.Serveur.NomClasse(b.Serveur6A), u"6C");
  try {
    FAppel->RenommerClasse(b.Client6A, u"6D", 1);
    FAIL();
  } catch (const EResultat& e) {
    // The result object itself comes back within the exception, with its class, so the caller can
    // examine it and not only its text.
    EXPECT_EQ(e.Message(), u"Erreur logique metier");
    EXPECT_TRUE(dynamic_cast<TResultatErreurLogiqueMetier*>(e.GetResultat().get()));
  }
  // The EConvertError thrown in the service reaches the caller as EExceptionSerialisable with the
  // same message, unlike EExceptionArticleInexistant above, which keeps its class.
  EXPECT_EQ(MessageDe([&] { FAppel->RenommerClasse(b.Client6A, u"6E", 2); }),
            u"EExceptionSerialisable: interrompu");
  // Both later renamings were undone, leaving the name from the only successful call. No
  // transaction stays open, and the three calls opened one each, with the genre 1 passed by
  // RenommerClasse.
  EXPECT_EQ(b.Serveur.NomClasse(b.Serveur6A), u"6C");
  EXPECT_FALSE(b.Serveur.Xi->TransactionEnCours());
  EXPECT_EQ(b.Serveur.Trans->Genres, (std::vector<int32_t>{1, 1, 1}));
}

TEST_F(EchangeInterlocuteurs, DroitsDeclaresObeisADistance) {
  auto LAutorisation =
      Nouveau<essai::TCanalDroitsEssai>(true, std::vector<UString>{u"Base.Modifier"});
  // The test keeps its own reference so that it can read in Droits what the server asked for.
  FServeur->SetAutorisationInvocation(IPtr<IAutorisationInvocation>(LAutorisation.get()));
  EXPECT_EQ(FAppel->Valeur(1), 2u);
  const UString LRefus =
      Format(u"EExceptionSerialisable: Appel de la méthode %d du service %s refusé",
             {8, IServiceArticlesEssai::IID.VersTexte()});
  EXPECT_EQ(MessageDe([&] { FAppel->SansDroit(1); }), LRefus);
  // Only the refusal is checked, not its text. The unchanged name on the next line shows that the
  // method did not get as far as a lasting change.
  EXPECT_NE(MessageDe([&] { FAppel->RenommerClasse(b.Client6A, u"6Z", 0); }),
            u"(aucune exception)");
  EXPECT_EQ(b.Serveur.NomClasse(b.Serveur6A), u"6A");
  // One entry for Valeur and one for RenommerClasse. SansDroit adds none: it is refused without
  // the authorisation being asked about any right.
  EXPECT_EQ(LAutorisation->Droits, (std::vector<UString>{u"Lecture", u"Base.Modifier"}));
  // In the serving process the method without right runs.
  FService->SansDroit(1);
  // Once the authorisation is removed, the same remote call goes through. The last line checks
  // this simply by not raising.
  FServeur->SetAutorisationInvocation(nullptr);
  FAppel->SansDroit(1);
}

}  // namespace serialisateurs_article_test
}  // namespace tessaron
