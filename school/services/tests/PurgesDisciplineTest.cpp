// The yearly purges of the discipline services over one table of cut-offs:
// what lies strictly before the same calendar day a year before today goes
// (29 February giving 28 February), that day itself stays, nothing goes
// while that day lies before week 1; a record the purge fails to delete
// stays and is written to the exception journal by its Ident.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "school/frame/tests/JournalExceptionsEssai.h"
#include "school/interfaces/life/ServiceSco_Punition.h"
#include "school/interfaces/life/ServiceSco_Retard.h"
#include "school/interfaces/life/ServiceSco_Sanction.h"
#include "school/model/life/TableSco_Retard.h"
#include "school/model/life/TableSco_Sanction.h"
#include "school/model/life/TablesScoPunitions.h"
#include "school/services/tests/DisciplineEssai.h"

namespace tessaron {
namespace essai_purges_discipline {
namespace {

using essai_discipline::TEcoleDiscipline;

// A service's purge: a record of the first pupil on a date, its table, the
// purge.
struct TPurge {
  const char* Service;
  std::function<uint32_t(TEcoleDiscipline&, TDateTime)> Creer;
  std::function<TXiClientServeur_*(TEcoleDiscipline&)> Table;
  std::function<void(TEcoleDiscipline&)> Purger;
  // The dossier-element genre its records are shown under.
  TypeGenreElementDossier Genre;
};

const std::vector<TPurge>& Purges() {
  static const std::vector<TPurge> r{
      {"retards",
       [](TEcoleDiscipline& D, TDateTime d) {
         uint32_t n = 0;
         D.E.Service<IServiceRetard>()->Creer(D.Eleves[0], D.PlaceDeDate(d, 1), D.Transport, 1, 0,
                                              n);
         return n;
       },
       [](TEcoleDiscipline& D) -> TXiClientServeur_* { return D.B()->XiRetard(); },
       [](TEcoleDiscipline& D) {
         D.E.Service<IServiceRetard>()->SupprimerTousLesRetardsEleveDePlusDUnAn();
       },
       GE_Retard},
      {"punitions",
       [](TEcoleDiscipline& D, TDateTime d) {
         TypePunition r;
         D.B()->XiPunition()->ValeursParDefaut(r);
         r.NumeroEleve = D.Eleves[0];
         r.NumeroNaturePunition = D.Exclusion;
         r.DateDemande = TDateTime(d.Valeur + 0.4);
         r.PlaceDemandee = D.PlaceDeDate(d, 1);
         r.DureePunition = 1;
         uint32_t n = 0;
         D.E.Service<IServicePunition>()->CreerSurModele(r, false, 0, n);
         return n;
       },
       [](TEcoleDiscipline& D) -> TXiClientServeur_* { return D.B()->XiPunition(); },
       [](TEcoleDiscipline& D) {
         D.E.Service<IServicePunition>()->SupprimerToutesLesPunitionsDePlusDUnAn();
       },
       GE_Punition},
      {"sanctions",
       [](TEcoleDiscipline& D, TDateTime d) {
         TypeNatureSanction x;
         D.B()->XiNatureSanction()->ValeursParDefaut(x);
         x.Libelle =
             u"Blâme " + U(std::to_string(D.B()->XiSanction()->GetNumerosArticles().size()));
         x.GenreSanction = GS_Blame;
         TypeSanction r;
         D.B()->XiSanction()->ValeursParDefaut(r);
         r.NumeroEleve = D.Eleves[0];
         r.NumeroNatureSanction = D.E.Refs.Creer(D.B()->XiNatureSanction(), x);
         r.NumeroObjetDossier = D.ObjetLibre;
         r.DateDemande = TDateTime(d.Valeur + 0.4);
         uint32_t n = 0;
         D.E.Service<IServiceSanction>()->Creer(r, n);
         return n;
       },
       [](TEcoleDiscipline& D) -> TXiClientServeur_* { return D.B()->XiSanction(); },
       [](TEcoleDiscipline& D) {
         D.E.Service<IServiceSanction>()->SupprimerToutesLesSanctionsDePlusDUnAn();
       },
       GE_Sanction},
  };
  return r;
}

TEST(PurgesDiscipline, LaVeilleDuMemeJourIlYAUnAnPart) {
  using D_ = TEcoleDiscipline;
  const struct {
    const char* Cas;
    TDateTime Aujourdhui;
    TDateTime Garde;
    TDateTime Part;  // 0: nothing goes
  } KCas[] = {
      {"15 mars", D_::Date(2028, 3, 15), D_::Date(2027, 3, 15), D_::Date(2027, 3, 14)},
      {"29 février", D_::Date(2028, 2, 29), D_::Date(2027, 2, 28), D_::Date(2027, 2, 27)},
      {"semaine 1 il y a moins d'un an", D_::Date(2027, 3, 1), D_::Date(2026, 8, 31), TDateTime(0)},
  };
  for (const TPurge& p : Purges())
    for (const auto& c : KCas) {
      SCOPED_TRACE(std::string(p.Service) + " " + c.Cas);
      TEcoleDiscipline D;
      const uint32_t g = p.Creer(D, c.Garde);
      const uint32_t x = c.Part.Valeur != 0 ? p.Creer(D, c.Part) : 0;
      D.Aujourdhui = c.Aujourdhui;
      p.Purger(D);
      EXPECT_TRUE(p.Table(D)->ArticleExiste(g));
      if (x) {
        EXPECT_FALSE(p.Table(D)->ArticleExiste(x));
      }
    }
}

TEST(PurgesDiscipline, UnEchecResteEtEstJournalise) {
  for (const TPurge& p : Purges()) {
    SCOPED_TRACE(p.Service);
    TEcoleDiscipline D;
    const uint32_t a = p.Creer(D, TEcoleDiscipline::Date(2026, 9, 1));
    const uint32_t b = p.Creer(D, TEcoleDiscipline::Date(2026, 9, 2));
    D.Dossier(D.Eleves[0], p.Genre, {a});
    const uint32_t LElement = D.B()->XiElementDossier()->ListerParElement(a, p.Genre).front();
    D.E.Journal.Echecs.insert("ElementDossier.Supprimer " + std::to_string(LElement));
    D.Aujourdhui = TEcoleDiscipline::Date(2027, 10, 1);
    TJournalExceptionsInscrit LJournal;
    p.Purger(D);
    EXPECT_TRUE(p.Table(D)->ArticleExiste(a));
    EXPECT_FALSE(p.Table(D)->ArticleExiste(b));
    ASSERT_EQ(LJournal.Entrees().size(), 1u);
    EXPECT_NE(LJournal.Entrees()[0].Message.find(std::to_string(p.Table(D)->GetIdent(a))),
              std::string::npos);
  }
}

}  // namespace
}  // namespace essai_purges_discipline
}  // namespace tessaron
