// The export blocks beside their plain counterparts in the same run: the
// encrypted container of 20 MB for two recipients beside EVP AES-128-CBC and
// Base64 of the same bytes (counter "MB", 10^6 bytes per second); an RSA
// key wrap beside BN_mod_exp of the same numbers; 100,000 dBASE records of
// ten fields written and read beside a plain write and read of as many bytes,
// and the same records written by the XML writer.
#include <benchmark/benchmark.h>
#include <openssl/bn.h>
#include <openssl/evp.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <vector>

#include "foundation/noyau/Base64.h"
#include "foundation/noyau/RepertoireTemporaire.h"
#include "foundation/systeme/ChiffrementRsa.h"
#include "school/exchange/ExportTableXML.h"
#include "school/exchange/FichierDBase.h"
#include "school/exchange/FluxCrypteExport.h"

namespace tessaron {
namespace banc_echange {
namespace {

constexpr size_t KTailleConteneur = 20u << 20;
constexpr uint32_t KArticles = 100000;

const std::vector<uint8_t>& Contenu() {
  static const std::vector<uint8_t> LContenu = [] {
    std::vector<uint8_t> d(KTailleConteneur);
    std::mt19937 g(1);
    for (auto& b : d) b = uint8_t(g());
    return d;
  }();
  return LContenu;
}

// A 2048-bit odd modulus (not a real key: the arithmetic costs the same).
TypeInfosDestinataireExport Destinataire(const char16_t* ANom, uint32_t AGraine) {
  TypeInfosDestinataireExport d;
  d.Nom = ANom;
  std::mt19937 g(AGraine);
  for (auto& w : d.Modulo) w = g();
  d.Modulo[63] |= 0x80000000u;
  d.Modulo[0] |= 1;
  d.Exposant[0] = 65537;
  return d;
}

void Debit(benchmark::State& AEtat, size_t ATaille) {
  AEtat.counters["MB"] = benchmark::Counter(double(AEtat.iterations()) * double(ATaille) / 1e6,
                                            benchmark::Counter::kIsRate);
}

void BM_ConteneurChiffre20Mo(benchmark::State& AEtat) {
  TMemoryStream LContenu(Contenu());
  TFluxCrypteExport f(SEEIE_ExportENTV1, u"1-2", u"admin", u"0350001A", u"M", u"Lycée", u"35000");
  f.AjouterDestinataireExport(Destinataire(u"CORVALIS", 1));
  f.AjouterDestinataireExport(Destinataire(u"AC-RENNES", 2));
  f.StreamACrypte(&LContenu);
  for (auto _ : AEtat) {
    TMemoryStream o;
    f.ProduireDansStreamXML(o);
    benchmark::DoNotOptimize(o.Memory());
  }
  Debit(AEtat, KTailleConteneur);
}
BENCHMARK(BM_ConteneurChiffre20Mo)->Unit(benchmark::kMillisecond)->UseRealTime();

// The baseline: EVP AES-128-CBC and Base64 of the same bytes, nothing else.
void BM_EvpAesEtBase64_20Mo(benchmark::State& AEtat) {
  const auto& d = Contenu();
  const uint8_t LCle[16] = {1}, LVecteur[16] = {2};
  std::vector<uint8_t> LChiffre(d.size() + 16);
  for (auto _ : AEtat) {
    EVP_CIPHER_CTX* c = EVP_CIPHER_CTX_new();
    int n = 0, m = 0;
    EVP_EncryptInit_ex(c, EVP_aes_128_cbc(), nullptr, LCle, LVecteur);
    EVP_EncryptUpdate(c, LChiffre.data(), &n, d.data(), int(d.size()));
    EVP_EncryptFinal_ex(c, LChiffre.data() + n, &m);
    EVP_CIPHER_CTX_free(c);
    std::string LTexte((size_t(n + m) + 2) / 3 * 4 + 1, '\0');
    EVP_EncodeBlock(reinterpret_cast<uint8_t*>(LTexte.data()), LChiffre.data(), n + m);
    benchmark::DoNotOptimize(LTexte.data());
  }
  Debit(AEtat, KTailleConteneur);
}
BENCHMARK(BM_EvpAesEtBase64_20Mo)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RsaEnveloppeCle(benchmark::State& AEtat) {
  const TypeInfosDestinataireExport d = Destinataire(u"X", 3);
  std::vector<uint8_t> LBloc(48, 9), r(256);
  for (auto _ : AEtat) {
    ChiffrerRsaPkcs1(LBloc, d.Exposant.data(), d.Modulo.data(), 64, r.data());
    benchmark::DoNotOptimize(r.data());
  }
}
BENCHMARK(BM_RsaEnveloppeCle)->Unit(benchmark::kMicrosecond);

// The baseline: BN_mod_exp of a 2048-bit number by 65537.
void BM_BnModExp2048(benchmark::State& AEtat) {
  const TypeInfosDestinataireExport d = Destinataire(u"X", 3);
  std::vector<uint8_t> o(256);
  EntierVersOctets(d.Modulo.data(), 64, o.data());
  BIGNUM *m = BN_bin2bn(o.data(), 256, nullptr), *e = BN_new(), *b = BN_new(), *r = BN_new();
  BN_set_word(e, 65537);
  BN_rand_range(b, m);
  BN_CTX* LCtx = BN_CTX_new();
  for (auto _ : AEtat) BN_mod_exp(r, b, e, m, LCtx);
  BN_free(m), BN_free(e), BN_free(b), BN_free(r), BN_CTX_free(LCtx);
}
BENCHMARK(BM_BnModExp2048)->Unit(benchmark::kMicrosecond);

// Ten fields of 8 to 40 bytes: 201 bytes a record in dBASE (format 0); in
// XML with format 1.
IPtr<IFluxImportExport> EcrireTable(uint8_t AFormat = 0) {
  IPtr<IExportTable> t;
  CreerExportTable(u"KIV_BANC", AFormat, t);
  std::vector<IPtr<IChampExportChaine>> LChaines;
  for (int i = 0; i < 5; ++i)
    LChaines.push_back(t->AjouterChampChaine(u"C" + U(std::to_string(i)), 30, u""));
  auto LNum = t->AjouterChampNumerique(u"N", 10, u"", 2);
  auto LNum2 = t->AjouterChampNumerique(u"M", 8, u"", 0);
  auto LDate = t->AjouterChampDate(u"D", 8, u"");
  auto LBool = t->AjouterChampBooleen(u"B", 1, u"");
  auto LLong = t->AjouterChampChaine(u"L", 23, u"");
  t->Commencer();
  for (uint32_t a = 0; a < KArticles; ++a) {
    t->NouvelArticle();
    for (auto& c : LChaines) c->AffecterValeur(u"Élève de l'article", true);
    LNum->AffecterValeur(a * 0.25);
    LNum2->AffecterValeur(a);
    LDate->AffecterDate(40000 + a % 5000);
    LBool->AffecterValeur(a % 2);
    LLong->AffecterValeur(u"texte", false);
    t->EcrireArticle();
  }
  IPtr<IFluxImportExport> f;
  t->Terminer(f);
  return f;
}

size_t TailleTable() {
  static const size_t LTaille = size_t(EcrireTable()->GetStream()->GetSize());
  return LTaille;
}

void BM_DBaseEcrire100000(benchmark::State& AEtat) {
  for (auto _ : AEtat) benchmark::DoNotOptimize(EcrireTable().get());
  Debit(AEtat, TailleTable());
}
BENCHMARK(BM_DBaseEcrire100000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The XML form of the same records (counter: the dBASE bytes, for the ratio).
void BM_XMLEcrire100000(benchmark::State& AEtat) {
  for (auto _ : AEtat) benchmark::DoNotOptimize(EcrireTable(1).get());
  Debit(AEtat, TailleTable());
}
BENCHMARK(BM_XMLEcrire100000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The baseline: the same bytes appended record by record to memory.
void BM_EcritureSimple100000(benchmark::State& AEtat) {
  const std::vector<uint8_t> LArticle(201, 'x');
  for (auto _ : AEtat) {
    TMemoryStream s;
    for (uint32_t a = 0; a < KArticles; ++a)
      s.WriteBuffer(LArticle.data(), int64_t(LArticle.size()));
    benchmark::DoNotOptimize(s.Memory());
  }
  Debit(AEtat, TailleTable());
}
BENCHMARK(BM_EcritureSimple100000)->Unit(benchmark::kMillisecond)->UseRealTime();

std::string FichierTable() {
  static const std::string LFichier = [] {
    const std::string f = VersUtf8(RepertoireTemporairePrive()) + "/banc_echange.dbf";
    const IPtr<IFluxImportExport> LTable = EcrireTable();
    auto* m = dynamic_cast<TMemoryStream*>(LTable->GetStream());
    std::FILE* p = std::fopen(f.c_str(), "wb");
    std::fwrite(m->Memory(), 1, m->Octets().size(), p);
    std::fclose(p);
    return f;
  }();
  return LFichier;
}

void BM_DBaseLire100000(benchmark::State& AEtat) {
  const UString LFichier = DepuisUtf8(FichierTable());
  size_t n = 0;
  auto LAction = Nouveau<TActionLectureArticleDBaseCallBack>([&](TFichierDBase& f) {
    n += f.TexteChaine(u"C0", true).size() + f.TexteChaine(u"L", false).size();
    return false;
  });
  for (auto _ : AEtat) TFichierDBase::LireArticles(LFichier, *LAction);
  benchmark::DoNotOptimize(n);
  Debit(AEtat, TailleTable());
}
BENCHMARK(BM_DBaseLire100000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The baseline: the same file read record by record.
void BM_LectureSimple100000(benchmark::State& AEtat) {
  const std::string LFichier = FichierTable();
  std::vector<uint8_t> LArticle(201);
  for (auto _ : AEtat) {
    std::FILE* p = std::fopen(LFichier.c_str(), "rb");
    std::fseek(p, 32 * 11 + 2, SEEK_SET);
    while (std::fread(LArticle.data(), 1, LArticle.size(), p) == LArticle.size())
      benchmark::DoNotOptimize(LArticle.data());
    std::fclose(p);
  }
  Debit(AEtat, TailleTable());
}
BENCHMARK(BM_LectureSimple100000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace banc_echange
}  // namespace tessaron
