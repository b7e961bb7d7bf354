// The policy of the array operations through the frame's dispatch, on its two
// forms: the publication records' own deletion array (no enclosing level, no
// success counted, the elements done before a failure kept) and a service
// declared here on the same interface in the enclosing form (the whole array
// undone under OOT_AnnulerSiErreur, successes counted), whose deletion
// refuses a printed record as a cancellation alone and a refreshed one as a
// cancellation counted as a failure, and answers a third record with
// std::bad_alloc, which no policy swallows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <new>
#include <string>
#include <vector>

#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/timetable/ServiceSco_Publication.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/timetable/TableSco_Publication.h"
#include "school/structure/tests/EcoleEssai.h"
#include "service/base/ResultatBase.h"

namespace tessaron {
namespace essai_tableaux_deux_formes {
namespace {

using essai_structure::TEcoleEssai;

constexpr auto& Publications = TableSco<&TBaseXiSco::XiPublication>;

// The record whose deletion runs out of memory.
uint32_t GSansMemoire = 0;

// A printed record: a refusal that only cancels; a refreshed one: a
// cancellation that counts as a failure.
void RefuserSelonGenre(TAppelDeclare& a) {
  if (a.Numero == GSansMemoire) throw std::bad_alloc();
  const TypeGenrePublication g = a.Base->XiPublication()->Article(a.Numero).GenrePublication;
  if (g == gpKivImpression)
    Nouveau<TResultatBaseAnnulationTraitementSansErreur>()->CreerException()->Relancer();
  if (g == gpKivActualiseHTML)
    Nouveau<TResultatBaseAnnulationTraitementAvecErreur>()->CreerException()->Relancer();
}

const TDeclarationService& DeclarationEnglobante() {
  using enum TypeOperationDeclaree;
  static const TDeclarationService d{
      .Nom = u"TServicePublicationEssaiEnglobant",
      .Interface = IServicePublication::IID,
      .Table = &Publications,
      .Operations = {{.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .ControlerParDefaut = false,
                      .Avant = &RefuserSelonGenre}},
  };
  return d;
}

// The elements of a case: five plain records, a number that is no article,
// a printed and a refreshed record.
enum TElement : uint8_t {
  P0,
  P1,
  P2,
  P3,
  P4,
  Absent,
  Imprime,
  Actualise,
  SansMemoire,
  KNbElements
};

struct TAttendu {
  std::vector<TElement> Supprimes;
  int32_t Succes;
};

struct TCas {
  const char* Nom;
  TypeOptionOperationTableau Option;
  std::vector<TElement> Tableau;
  bool Leve;      // an EResultat carrying the array's result
  bool Resultat;  // the result answered (or carried)
  std::vector<TElement> EnErreur, Annules;
  int32_t SousResultats;
  TAttendu Englobant, Leger;
  bool EnglobantSeul = false;  // the publication service refuses neither genre
  bool BadAlloc = false;       // std::bad_alloc goes up in place of a result
};

const TCas KCas[] = {
    {"vide", OOT_AnnulerSiErreur, {}, false, false, {}, {}, 0, {{}, 0}, {{}, 0}},
    {"vide", OOT_ContinuerSiErreur, {}, false, false, {}, {}, 0, {{}, 0}, {{}, 0}},
    {"vide", OOT_ContinuerSiErreurRetourSucces, {}, false, true, {}, {}, 0, {{}, 0}, {{}, 0}},
    {"le troisième de cinq échoue",
     OOT_AnnulerSiErreur,
     {P0, P1, Absent, P2, P3},
     true,
     true,
     {Absent},
     {},
     1,
     {{}, 2},
     {{P0, P1}, 0}},
    {"le troisième de cinq échoue",
     OOT_ContinuerSiErreur,
     {P0, P1, Absent, P2, P3},
     false,
     true,
     {Absent},
     {},
     1,
     {{P0, P1, P2, P3}, 4},
     {{P0, P1, P2, P3}, 0}},
    {"le troisième de cinq échoue",
     OOT_ContinuerSiErreurRetourSucces,
     {P0, P1, Absent, P2, P3},
     false,
     true,
     {Absent},
     {},
     1,
     {{P0, P1, P2, P3}, 4},
     {{P0, P1, P2, P3}, 0}},
    {"que des succès",
     OOT_ContinuerSiErreur,
     {P0, P1, P2},
     false,
     false,
     {},
     {},
     0,
     {{P0, P1, P2}, 3},
     {{P0, P1, P2}, 0}},
    {"que des succès",
     OOT_AnnulerSiErreur,
     {P0, P1, P2},
     false,
     false,
     {},
     {},
     0,
     {{P0, P1, P2}, 3},
     {{P0, P1, P2}, 0}},
    {"le même numéro deux fois",
     OOT_AnnulerSiErreur,
     {P0, P1, P0},
     true,
     true,
     {P0},
     {},
     1,
     {{}, 2},
     {{P0, P1}, 0}},
    {"une annulation seule n'arrête pas la boucle",
     OOT_AnnulerSiErreur,
     {P0, Imprime, P1},
     false,
     true,
     {},
     {Imprime},
     1,
     {{P0, P1}, 2},
     {},
     true},
    {"une annulation seule n'arrête pas la boucle",
     OOT_ContinuerSiErreur,
     {Imprime, P0},
     false,
     true,
     {},
     {Imprime},
     1,
     {{P0}, 1},
     {},
     true},
    {"une annulation comptée en échec arrête la boucle",
     OOT_AnnulerSiErreur,
     {P0, Actualise, P1},
     true,
     true,
     {Actualise},
     {Actualise},
     1,
     {{}, 1},
     {},
     true},
    {"std::bad_alloc remonte après l'annulation",
     OOT_ContinuerSiErreur,
     {P0, Absent, SansMemoire, P1},
     false,
     false,
     {},
     {},
     0,
     {{}, 0},
     {},
     true,
     true},
};

class TableauxDeuxFormes : public ::testing::Test {
 protected:
  TableauxDeuxFormes() {
    // One class per record: a class has one record per form and calendar.
    for (int i = 0; i < KNbElements; ++i) {
      TypeClasse c;
      E.Base->XiClasse()->ValeursParDefaut(c);
      c.Nom = u"C" + U(std::to_string(i));
      Classes.push_back(E.Refs.Creer(E.Base->XiClasse(), c));
    }
    Nouveau<TServiceDeclare>(&Englobante, nullptr, &*E.Base, DeclarationEnglobante());
  }
  ~TableauxDeuxFormes() override { Englobante.Vider(); }

  TXiPublication* T() { return E.Base->XiPublication(); }
  // The numbers of a case's elements, on new records.
  std::vector<uint32_t> NouveauxElements() {
    for (uint32_t n : T()->GetNumerosArticles()) T()->Supprimer(n);
    std::vector<uint32_t> r(KNbElements);
    for (int i = 0; i < KNbElements; ++i) {
      if (i == Absent) continue;
      TypePublication p;
      T()->ValeursParDefaut(p);
      p.GenreRessourceEx = ClasseEx;
      p.NumeroRessource = Classes[i];
      p.GenrePublication = i == Imprime     ? gpKivImpression
                           : i == Actualise ? gpKivActualiseHTML
                                            : gpKivHTML;
      r[i] = T()->CreerArticle(p);
    }
    r[Absent] = *std::max_element(r.begin(), r.end()) + 100;
    GSansMemoire = r[SansMemoire];
    return r;
  }

  TEcoleEssai E;
  std::vector<uint32_t> Classes;
  TListeProxiesServicesInvocables Englobante;
};

std::vector<uint32_t> Numeros(const std::vector<TElement>& AElements,
                              const std::vector<uint32_t>& ANumeros) {
  std::vector<uint32_t> r;
  for (TElement e : AElements) r.push_back(ANumeros[e]);
  return r;
}

TEST_F(TableauxDeuxFormes, PolitiqueDErreurSurLesDeuxFormes) {
  struct TForme {
    const char* Nom;
    IPtr<IServicePublication> Service;
    bool Englobante;
  } const LFormes[] = {
      {"sans niveau englobant", E.Service<IServicePublication>(), false},
      {"avec niveau englobant", Englobante.GetService<IServicePublication>(), true},
  };
  for (const TForme& f : LFormes) {
    ASSERT_TRUE(f.Service) << f.Nom;
    for (const TCas& k : KCas) {
      if (k.EnglobantSeul && !f.Englobante) continue;
      SCOPED_TRACE(std::string(f.Nom) + ", " + k.Nom + ", option " + std::to_string(k.Option));
      const TAttendu& LAttendu = f.Englobante ? k.Englobant : k.Leger;
      const std::vector<uint32_t> n = NouveauxElements();

      IPtr<IResultat> r;
      bool LLeve = false, LBadAlloc = false;
      try {
        r = f.Service->SupprimerTableau(Numeros(k.Tableau, n), k.Option);
      } catch (const EResultat& x) {
        LLeve = true;
        r = x.GetResultat();
      } catch (const std::bad_alloc&) {
        LBadAlloc = true;
      }
      EXPECT_EQ(LLeve, k.Leve);
      EXPECT_EQ(LBadAlloc, k.BadAlloc);
      for (int i = 0; i < KNbElements; ++i) {
        if (i == Absent) continue;
        const bool LSupprime = std::count(LAttendu.Supprimes.begin(), LAttendu.Supprimes.end(), i);
        EXPECT_EQ(T()->ArticleExiste(n[i]), !LSupprime) << "élément " << i;
      }
      ASSERT_EQ(r != nullptr, k.Resultat);
      if (!r) continue;
      IPtr<IResultatOperationTableau> t = Supports<IResultatOperationTableau>(r);
      ASSERT_TRUE(t);
      EXPECT_EQ(t->GetNbSucces(), LAttendu.Succes);
      std::vector<uint32_t> LEnErreur, LAnnules;
      t->GetNumerosEnErreur(LEnErreur);
      t->GetNumerosAnnules(LAnnules);
      EXPECT_EQ(LEnErreur, Numeros(k.EnErreur, n));
      EXPECT_EQ(LAnnules, Numeros(k.Annules, n));
      EXPECT_EQ(r->GetNombreResultats(), k.SousResultats);
      if (!k.EnErreur.empty() && k.SousResultats > 0) {
        EXPECT_TRUE(r->GetResultats()[0]->EstErreur());
      }
    }
  }
}

}  // namespace
}  // namespace essai_tableaux_deux_formes
}  // namespace tessaron
