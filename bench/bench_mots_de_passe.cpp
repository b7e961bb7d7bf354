// Encrypted passwords and logins: encrypting a password, decrypting it, and
// the comparison of two logins that a users index makes (both decrypted, then
// compared without case and accents), against the comparison of the clear
// texts alone. Also a recorded parameter change written and read back through
// the binary formatter, against the same values written raw.
#include <benchmark/benchmark.h>

#include "database/MotDePasseChiffre.h"
#include "database/Parametres.h"
#include "foundation/noyau/ComparaisonLocale.h"
#include "foundation/serialisation/BinaryFormatter.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_mots_de_passe {
namespace {

void BM_MotDePasse_SetEnClair(benchmark::State& AEtat) {
  TypeMotDePasseChiffre v;
  for (auto _ : AEtat) {
    v.SetEnClair(u"Motdepasse2024");
    benchmark::DoNotOptimize(v.FValeurChiffree.data());
  }
}
BENCHMARK(BM_MotDePasse_SetEnClair);

void BM_MotDePasse_GetEnClair(benchmark::State& AEtat) {
  TypeMotDePasseChiffre v;
  v.SetEnClair(u"Motdepasse2024");
  for (auto _ : AEtat) benchmark::DoNotOptimize(v.GetEnClair());
}
BENCHMARK(BM_MotDePasse_GetEnClair);

void BM_Login_ComparerPourIndex(benchmark::State& AEtat) {
  TypeLoginChiffre a, b;
  a.SetEnClair(u"helene.dupont");
  b.SetEnClair(u"Hélène.Dupond");
  for (auto _ : AEtat) benchmark::DoNotOptimize(TypeLoginChiffre::ComparerPourIndex(a, b, 3));
}
BENCHMARK(BM_Login_ComparerPourIndex);

void BM_Reference_ComparaisonEnClair(benchmark::State& AEtat) {
  const UString a = u"helene.dupont", b = u"Hélène.Dupond";
  for (auto _ : AEtat) benchmark::DoNotOptimize(ComparerSelonLocale(a, b, 3));
}
BENCHMARK(BM_Reference_ComparaisonEnClair);

void BM_Parametres_EcritsEtRelus(benchmark::State& AEtat) {
  TypeTableauParametres LModification = {
      IPtr<ICustomParametre>(CreerParametreBooleen(true, u"ADemiJourneeBruteBulletin")),
      IPtr<ICustomParametre>(CreerParametreReal(0.25, u"ADureeRetardDefaut")),
      IPtr<ICustomParametre>(CreerParametreString(u"texte", u"ALibelle")),
  };
  TMemoryStream LFlux;
  auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
  for (auto _ : AEtat) {
    LFlux.Clear();
    for (const auto& p : LModification) {
      f->EcrireString(p->GetNom());
      f->EcrireObjet(p.get(), TFSElements::Instance());
    }
    LFlux.SetPosition(0);
    TDictionnaireParametres d;
    for (size_t i = 0; i < LModification.size(); ++i) {
      UString LNom;
      f->LireString(LNom);
      auto LParametre = As<ICustomParametre>(f->LireInterface(TFSElements::Instance()));
      LParametre->SetNom(LNom);
      d.Ajouter(LNom, LParametre);
    }
    benchmark::DoNotOptimize(d.GetReal(u"ADureeRetardDefaut"));
  }
}
BENCHMARK(BM_Parametres_EcritsEtRelus);

void BM_Reference_ValeursBrutes(benchmark::State& AEtat) {
  TMemoryStream LFlux;
  auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
  for (auto _ : AEtat) {
    LFlux.Clear();
    f->EcrireString(u"ADemiJourneeBruteBulletin");
    f->EcrireBooleen(true);
    f->EcrireString(u"ADureeRetardDefaut");
    f->EcrireDouble(0.25);
    f->EcrireString(u"ALibelle");
    f->EcrireString(u"texte");
    LFlux.SetPosition(0);
    UString n1, n2, n3, s;
    bool b = false;
    double r = 0;
    f->LireString(n1);
    f->LireBooleen(b);
    f->LireString(n2);
    f->LireDouble(r);
    f->LireString(n3);
    f->LireString(s);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_Reference_ValeursBrutes);

}  // namespace
}  // namespace banc_mots_de_passe
}  // namespace tessaron
