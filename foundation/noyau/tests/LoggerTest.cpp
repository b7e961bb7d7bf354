// The text logger: prefixes at the start of every line, the texts of values,
// chained calls, clearing, the sinks (UTF-8 stream, file, two sinks, none)
// and the one logger that writes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "essais/DossierEssai.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Logger.h"

namespace tessaron {
namespace logger_test {

std::string Texte(const TMemoryStream& AFlux) {
  return std::string(AFlux.Octets().begin(), AFlux.Octets().end());
}

// A logger over a memory stream that the test reads.
struct TLoggerMemoire {
  TMemoryStream Flux;
  TLogger Log{std::make_unique<TUTF8StreamStorage>(&Flux)};
  std::string Ecrit() const { return Texte(Flux); }
};

TEST(Logger, PrefixesEnDebutDeLigne) {
  {
    TLoggerMemoire m;
    m.Log.PushPrefixe(u"[");
    m.Log.PushPrefixe(u"x");
    m.Log.adln(u"a").ad(u"b");
    // "[" is written by its push, "x" joins the prefixes from the next line.
    EXPECT_EQ(m.Ecrit(), "[a\r\n[xb");
  }
  {
    TLoggerMemoire m;
    m.Log.adln().adln();  // an empty line still carries the prefixes
    m.Log.PushPrefixe(u"> ");
    m.Log.adln().adln(u"z");
    m.Log.PopPrefixe();  // at the start of a line: the remaining prefixes (none)
    m.Log.ad(u"fin");
    EXPECT_EQ(m.Ecrit(), "\r\n\r\n> \r\n> z\r\nfin");
  }
  {
    TLoggerMemoire m;
    m.Log.PushPrefixe(u"1");
    m.Log.adln();
    m.Log.PushPrefixe(u"2");  // a new line: both written at once
    m.Log.PopPrefixe();       // already written: nothing
    m.Log.ad(u"a").adln();
    m.Log.PopPrefixe();
    m.Log.PopPrefixe();  // none left: nothing
    m.Log.ad(u"b");
    EXPECT_EQ(m.Ecrit(), "1\r\n12a\r\nb");
  }
}

TEST(Logger, TextesDesValeurs) {
  struct TCas {
    std::function<void(TLogger&)> Ecrire;
    std::string Attendu;
  } LCas[] = {
      {[](TLogger& l) { l.ad(false); }, "false"},
      {[](TLogger& l) { l.ad(true); }, "true"},
      {[](TLogger& l) { l.ad_(uint16_t{7}); }, "7 "},
      {[](TLogger& l) { l.ad(uint16_t{65535}); }, "65535"},
      {[](TLogger& l) { l.ad(int32_t{-2147483647 - 1}); }, "-2147483648"},
      {[](TLogger& l) { l.ad(uint32_t{4294967295u}); }, "4294967295"},
      {[](TLogger& l) { l.ad(1.5); }, "1.5"},
      {[](TLogger& l) { l.ad(-0.25).ad_().ad(1e20); }, "-0.25 1E20"},
      {[](TLogger& l) { l.ad(u"é").ad(UString()).ad_(u"€"); }, "é€ "},
      {[](TLogger& l) { l.adln(int32_t{3}).adln(u"x"); }, "3\r\nx\r\n"},
      {[](TLogger& l) {
         l.adfln(u"%s=%d", {UString(u"port"), 8080}).ad(u".");
       },
       "port=8080\r\n."},
  };
  for (const TCas& c : LCas) {
    TLoggerMemoire m;
    c.Ecrire(m.Log);
    EXPECT_EQ(m.Ecrit(), c.Attendu);
  }
  TLoggerMemoire m;
  EXPECT_THROW(m.Log.adfln(u"%d", {UString(u"x")}), EConvertError);
}

TEST(Logger, ClearVideEtRecommenceUneLigne) {
  TLoggerMemoire m;
  m.Log.PushPrefixe(u"# ");
  m.Log.ad(u"a");
  m.Log.Clear().ad(u"b");
  EXPECT_EQ(m.Ecrit(), "# b");
}

TEST(Logger, DeuxSinksDansLOrdre) {
  TMemoryStream f1, f2;
  TUTF8StreamStorage s1(&f1), s2(&f2);
  TLogger LLog(std::make_unique<TDualStorage>(&s1, &s2));
  LLog.PushPrefixe(u"-");
  LLog.ad_(u"a").adln(int32_t{1});
  EXPECT_EQ(Texte(f1), "-a 1\r\n");
  EXPECT_EQ(Texte(f2), "-a 1\r\n");
  LLog.Clear();
  EXPECT_EQ(Texte(f1), "");
  EXPECT_EQ(Texte(f2), "");
}

TEST(Logger, UnSeulLoggerNul) {
  TNilLogger& a = TNilLogger::Instance();
  TNilLogger& b = TNilLogger::Instance();
  EXPECT_EQ(&a, &b);
  a.PushPrefixe(u"x");
  a.ad(u"rien").adln().Clear();
  a.PopPrefixe();
}

class FichierLogger : public essai::DossierEssai {};

TEST_F(FichierLogger, CreeOuVideLeFichier) {
  Ecrire("log.txt", "ancien contenu bien plus long");
  {
    TFileLogger LLog(CheminU("log.txt"));
    LLog.adln(u"ligne 1").ad(u"élève");
  }
  EXPECT_EQ(Lire("log.txt"), "ligne 1\r\nélève");
  { TFileLogger LLog(CheminU("nouveau.txt")); }
  EXPECT_TRUE(Existe("nouveau.txt"));
  EXPECT_EQ(Lire("nouveau.txt"), "");
  EXPECT_THROW(TFileLogger(CheminU("absent/log.txt")), EStreamError);
}

}  // namespace logger_test
}  // namespace tessaron
