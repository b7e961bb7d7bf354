// Fuzz target: class names and labels from clients and imports, looked up
// in the tables of a small base: the level that a class name points to, and
// the exact and approximate lookups of levels, subjects, meta-subjects and
// classes, and of course labels by their reason.
// The input is UTF-16, two bytes a character, least significant first (lone
// surrogates included); a character 0 separates a label from a code. Every
// lookup answers a row of its table or 0, and never raises.
#include <cstdint>
#include <cstdlib>
#include <initializer_list>

#include "database/BaseXi.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_MetaMatiere.h"
#include "school/model/structure/TableSco_Niveau.h"
#include "school/model/timetable/TableSco_EtiquetteCours.h"

using namespace tessaron;

namespace {

class TBaseRecherchesFuzz : public TBaseXi {
 public:
  TS_CLASSE(TBaseRecherchesFuzz, TBaseXi)
  TBaseRecherchesFuzz() : TBaseXi(0) {}
  void CreerTables() override {
    Niveaux = CreerNonCompte<TXiNiveau>();
    MetaMatieres = CreerNonCompte<TXiMetaMatiere>(nullptr);
    Matieres = CreerNonCompte<TXiMatiere>(nullptr, nullptr, MetaMatieres);
    Classes = CreerNonCompte<TXiClasse>(TCiblesClasse{});
    Etiquettes = CreerNonCompte<TXiEtiquetteCours>();
    AjouterTable(Etiquettes);
    for (TXiClientServeur_* t :
         std::initializer_list<TXiClientServeur_*>{Niveaux, MetaMatieres, Matieres, Classes})
      AjouterTable(t);
  }

  TXiNiveau* Niveaux = nullptr;
  TXiMetaMatiere* MetaMatieres = nullptr;
  TXiMatiere* Matieres = nullptr;
  TXiClasse* Classes = nullptr;
  TXiEtiquetteCours* Etiquettes = nullptr;

 protected:
  ~TBaseRecherchesFuzz() override = default;
};

// Levels, subjects, meta-subjects and classes whose labels hold blanks, accents,
// characters outside the ANSI code page and a lone surrogate.
TBaseRecherchesFuzz* BaseRecherchesFuzz() {
  static TBaseRecherchesFuzz* LBase = [] {
    auto* b = CreerNonCompte<TBaseRecherchesFuzz>();
    const char16_t* const LLibelles[] = {u"6EME", u"5EME",    u"4EME",  u"3EME",    u"2NDE",
                                         u"1ERE", u"TLE",     u"ULIS",  u"CAP1",    u"CAP2",
                                         u"",     u" Élève ", u"Ωmega", u"a\xD800", u"Ça va"};
    int o = OCN_Pre_6EME;
    for (const char16_t* l : LLibelles) {
      TypeNiveau n;
      b->Niveaux->InitialiserArticle(&n);
      n.Libelle = l;
      n.OrigineCreation =
          o <= OCN_Util_NonDesigne ? static_cast<TypeOrigineCreationNiveau>(o) : OCN_Utilisateur;
      const uint32_t k = b->Niveaux->CreerArticle(n);
      if (o <= OCN_Pre_CAP2) b->Niveaux->DesignerNiveau(o, k);
      ++o;
      TypeMetaMatiere mm;
      b->MetaMatieres->InitialiserArticle(&mm);
      mm.Libelle = l;
      b->MetaMatieres->CreerArticle(mm);
      TypeMatiere m;
      b->Matieres->InitialiserArticle(&m);
      m.Libelle = l;
      m.Code = l;
      b->Matieres->CreerArticle(m);
      TypeClasse c;
      b->Classes->InitialiserArticle(&c);
      c.Nom = l;
      b->Classes->CreerArticle(c);
      TypeEtiquetteCours e;
      b->Etiquettes->InitialiserArticle(&e);
      e.Raison = l;
      b->Etiquettes->CreerArticle(e);
    }
    return b;
  }();
  return LBase;
}

void VerifierReponseFuzz(const TCustomXi* ATable, uint32_t ANumero) {
  if (ANumero != 0 && !ATable->ArticleExiste(ANumero)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  UString LTexte;
  LTexte.reserve(ATaille / 2);
  for (size_t k = 0; k + 1 < ATaille; k += 2)
    LTexte.push_back(static_cast<char16_t>(AOctets[k] | (AOctets[k + 1] << 8)));
  const size_t LSeparateur = LTexte.find(u'\0');
  const UString LLibelle = LTexte.substr(0, LSeparateur);
  const UString LCode = LSeparateur == UString::npos ? UString() : LTexte.substr(LSeparateur + 1);

  TBaseRecherchesFuzz* b = BaseRecherchesFuzz();
  VerifierReponseFuzz(b->Niveaux, b->Niveaux->GetNumeroNiveauDuNomDeClasse(LTexte));
  for (bool LApproche : {false, true}) {
    VerifierReponseFuzz(b->Niveaux, b->Niveaux->ChercherParLibelleApproche(LLibelle, LApproche));
    VerifierReponseFuzz(b->MetaMatieres, b->MetaMatieres->ChercherMetaMatiere(LLibelle, LApproche));
    VerifierReponseFuzz(b->Matieres, b->Matieres->ChercherMatiere(LLibelle, LCode, LApproche));
    VerifierReponseFuzz(b->Classes, b->Classes->ChercherClasse(LLibelle, LApproche));
    VerifierReponseFuzz(b->Etiquettes, b->Etiquettes->ChercherParRaison(LLibelle, LApproche));
  }
  VerifierReponseFuzz(b->Niveaux, b->Niveaux->ChercherParLibelleExistant(LLibelle));
  VerifierReponseFuzz(b->Matieres, b->Matieres->ChercherParLibelle(LLibelle));
  return 0;
}
