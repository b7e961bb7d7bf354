// The contracts of the national teacher copies' and the historical
// teachers' services as the clients know them: GUIDs, slots in order with
// their rights, and the table each number crosses by.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/services/InterfaceInvocable.h"
#include "invocation/ProxyServiceInvocable.h"
#include "school/interfaces/grading/ServiceSco_ProfesseurHistorique.h"
#include "school/interfaces/structure/ServiceSco_ProfesseurGEP.h"
#include "school/model/grading/TablesScoHistoriques.h"
#include "school/model/people/TableSco_Civilite.h"
#include "school/model/structure/TableSco_EtablissementBase.h"
#include "school/model/structure/TableSco_ProfesseurGEP.h"
#include "school/people/tests/ProfesseurEssai.h"
#include "service/base/SerialisateurNumeroArticle.h"

namespace tessaron {
namespace test_contrats_gep_historique {

// One expected slot. Its place in the list passed to VerifierSlots is part of the expectation, so
// the order of the entries matters.
struct TSlot {
  const char16_t* Nom;
  const char16_t* Droit;
};

// One number parameter and the table it must cross by. Table is a function of the base rather than
// a table, so a list can be written without naming a base; VerifierLiens supplies it when
// comparing.
struct TLien {
  const char16_t* Methode;
  const char16_t* Parametre;
  TXiClientServeur_* (*Table)(TBaseXiSco*);
};

// Wraps a table accessor of the base in a plain function. The accessors return different table
// types, and returning the common base pointer gives them all the one signature that TLien::Table
// can hold.
template <auto AAcces>
TXiClientServeur_* T(TBaseXiSco* b) {
  return (b->*AAcces)();
}

constexpr const char16_t* M = u"Base.Modifier";
constexpr const char16_t* A = u"AdministrateurOuSuperviseur";

// A failed ASSERT leaves only this helper: the calling test goes on to its next check.
void VerifierSlots(const TGUID& AGuid, const std::vector<TSlot>& ASlots) {
  const TInterfaceInvocable* i = InterfaceInvocable(AGuid);
  ASSERT_TRUE(i);
  // Equal sizes are required before the loop, so that k stays within Methodes(); a method added at
  // the end of the interface also fails here.
  ASSERT_EQ(i->Methodes().size(), ASlots.size());
  for (size_t k = 0; k < ASlots.size(); ++k) {
    SCOPED_TRACE(VersUtf8(ASlots[k].Nom));
    EXPECT_EQ(i->Methodes()[k].Nom, ASlots[k].Nom);
    EXPECT_EQ(i->Methodes()[k].Droit, ASlots[k].Droit);
  }
}

// Checks the listed links only: a number parameter left out of ALiens is not noticed.
void VerifierLiens(essai_professeur::TProfesseursEssai& E, const TGUID& AGuid,
                   const std::vector<TLien>& ALiens) {
  IPtr<IInfoServiceInvocable> i =
      As<IAvecInfoServiceInvocable>(E.Proxies.GetProxy(AGuid))->GetInfoServiceInvocable();
  for (const TLien& l : ALiens) {
    SCOPED_TRACE(VersUtf8(UString(l.Methode) + u"." + l.Parametre));
    TInfoMethodeServiceInvocable* m = i->GetInfoMethodeDeNom(l.Methode);
    ASSERT_TRUE(m);
    auto s = m->GetSerialisateurParametre(l.Parametre);
    // A parameter carried by another kind of serialiser gives null here and fails the next
    // assertion. s stays in scope while n is used.
    auto* n = dynamic_cast<TSerialisateurNumeroArticle*>(s.get());
    ASSERT_TRUE(n);
    // Compares addresses, so the serialiser must hold the table of E's own base, not merely one of
    // the same type.
    EXPECT_EQ(n->Table(), l.Table(&*E.Base));
  }
}

TEST(ContratsGEPEtHistorique, SlotsDroitsEtLiens) {
  EXPECT_EQ(IServiceProfesseurGEP::IID.VersTexte(), u"{136B2BC1-DB5A-4A70-A113-3CA320F47A46}");
  EXPECT_EQ(IServiceProfesseurHistorique::IID.VersTexte(),
            u"{9158996A-9B3F-4FF7-B4C2-6BBFE54517C4}");
  // The transfer between establishments is the one slot here that asks for the administrator's
  // right.
  VerifierSlots(IServiceProfesseurGEP::IID, {{u"CreerSurModele", M},
                                             {u"ModifierNom", M},
                                             {u"ModifierPrenom", M},
                                             {u"ModifierTraite", M},
                                             {u"ModifierTraiteTableau", M},
                                             {u"ModifierEtablissementBase", M},
                                             {u"TransfererDEtablissementsVersEtablissement", A},
                                             {u"Supprimer", M},
                                             {u"SupprimerTableau", M}});
  VerifierSlots(IServiceProfesseurHistorique::IID,
                {{u"Creer", M}, {u"Supprimer", M}, {u"SupprimerTableau", M}});

  essai_professeur::TProfesseursEssai E;
  const auto G = &T<&TBaseXiSco::XiProfesseurGEP>;
  const auto Et = &T<&TBaseXiSco::XiEtablissementBase>;
  // ModifierEtablissementBase carries numbers of two tables, so both are listed: exchanging them
  // would fail. The Elements suffix reaches the numbers inside an array parameter.
  VerifierLiens(
      E, IServiceProfesseurGEP::IID,
      {{u"CreerSurModele", u"ANumeroCree", G},
       {u"ModifierNom", u"ANumeroProfesseurGEP", G},
       {u"ModifierTraiteTableau", u"ATableauProfesseursGEP.Elements", G},
       {u"ModifierEtablissementBase", u"ANumeroProfesseurGEP", G},
       {u"ModifierEtablissementBase", u"ANumeroEtablissementBase", Et},
       {u"TransfererDEtablissementsVersEtablissement", u"ANumeroEtablissementDest", Et},
       {u"TransfererDEtablissementsVersEtablissement", u"ATableauEtablissements.Elements", Et},
       {u"Supprimer", u"ANumeroProfesseurGEP", G},
       {u"SupprimerTableau", u"ATableauProfesseursGEP.Elements", G}});
  const auto H = &T<&TBaseXiSco::XiProfesseurHistorique>;
  // The number Creer gives back is checked like those it receives.
  VerifierLiens(E, IServiceProfesseurHistorique::IID,
                {{u"Creer", u"ANumeroCivilite", &T<&TBaseXiSco::XiCivilite>},
                 {u"Creer", u"ANumeroCree", H},
                 {u"Supprimer", u"ANumeroProfesseurHistorique", H},
                 {u"SupprimerTableau", u"ATableauProfesseursHistoriques.Elements", H}});
}

}  // namespace test_contrats_gep_historique
}  // namespace tessaron
