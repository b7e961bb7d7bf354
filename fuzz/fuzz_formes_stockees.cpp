// Fuzz target: the generic stored forms reading a table's data section of
// outside. The first byte chooses the table and form (0: toys, current; 1:
// toys, older layout; 2: classes; 3: rooms; modulo 4); the rest is the stored
// table (header, markers, records), read into a small base holding one class
// and one room. A read that fails must
// leave every toy consistent: references to existing articles or none,
// kinds and enumerations in range, sets without stray bits.
#include <cstdint>
#include <vector>

#include "foundation/serialisation/BinaryFormatter.h"
#include "school/forms/core/tests/FormesStockeesEssai.h"

using namespace tessaron;
using namespace tessaron::essai;

namespace {

void Verifier(bool ACondition) {
  if (!ACondition) __builtin_trap();
}

void VerifierJouets(TBaseJouets* b) {
  TXiJouets* t = b->Jouets;
  for (int32_t i = 1; i <= t->NbArticles(); ++i) {
    const uint32_t n = t->NumeroDeRang(i);
    TypeJouet j;
    Verifier(t->Lire(n, j));
    Verifier(j.Ident != 0 && t->GetNumeroParIdent(j.Ident) == n);
    Verifier(j.NumeroClasse == 0 || b->Classes->ArticleExiste(j.NumeroClasse));
    Verifier(j.NumeroSalle == 0 || b->Salles->ArticleExiste(j.NumeroSalle));
    Verifier(j.GenreAuteur <= GAJ_Autre && j.Couleur <= CJ_Bleu);
    TXiClientServeur_* LAuteur =
        j.GenreAuteur == GAJ_Classe  ? static_cast<TXiClientServeur_*>(b->Classes)
        : j.GenreAuteur == GAJ_Salle ? static_cast<TXiClientServeur_*>(b->Salles)
                                     : nullptr;
    Verifier(j.NumeroAuteur == 0 || (LAuteur && LAuteur->ArticleExiste(j.NumeroAuteur)));
    Verifier((j.Jours.Octets()[0] & 0x80) == 0);
    Verifier((j.Domaine.ValeurBrute() & 0x00FFFFFFFFFFFFFFull) == j.Domaine.Valeur());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille == 0) return 0;
  TBaseJouetsEssai b;
  b.Nouvelle();
  TypeClasseNB c{0, u"6A"};
  b.Xi->Classes->CreerArticle(c);
  TypeSalleJ s{0, u"B12"};
  b.Xi->Salles->CreerArticle(s);
  const int LChoix = AOctets[0] % 4;
  if (LChoix == 1) b.Net->SetVersion(TypeVersion{2, 0, 0, 0}, false);
  TNetXi* LForme = b.Net->GetNetTableParNom(LChoix == 2   ? u"CLASSES"
                                            : LChoix == 3 ? u"SALLES"
                                                          : u"JOUETS");
  Verifier(LForme != nullptr);
  TMemoryStream LFlux(std::vector<uint8_t>(AOctets + 1, AOctets + ATaille));
  auto LFormateur = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
  try {
    LForme->Deserialiser(LFormateur.get(), nullptr);
  } catch (const Exception&) {
  }
  VerifierJouets(b.Xi);
  for (TXiClientServeur_* t : {static_cast<TXiClientServeur_*>(b.Xi->Classes),
                               static_cast<TXiClientServeur_*>(b.Xi->Salles)})
    for (int32_t i = 1; i <= t->NbArticles(); ++i) {
      const uint32_t n = t->NumeroDeRang(i);
      Verifier(t->GetIdent(n) != 0 && t->GetNumeroParIdent(t->GetIdent(n)) == n);
    }
  return 0;
}
