// The server's start-up steps as data: their names and numbers, the empty
// places, and the runtime tables that Initialiser and Demarrer run.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "foundation/systeme/BoucleMessages.h"
#include "server/ApplicationServeurKIV.h"

namespace tessaron {
namespace etapes_application_serveur_test {

using TypePhase = TRiruzuzeridErizediRaz::TypePhaseEtape;
using TypeDefinition = TRiruzuzeridErizediRaz::TypeDefinitionEtape;

constexpr TypePhase KPhasesEtapes[] = {TypePhase::PE_Initialiser, TypePhase::PE_Demarrer};

const char* NomPhase(TypePhase APhase) {
  return APhase == TypePhase::PE_Initialiser ? "Initialiser" : "Demarrer";
}

std::vector<const TypeDefinition*> DefinitionsDe(TypePhase APhase) {
  std::vector<const TypeDefinition*> r;
  for (const TypeDefinition& d : TRiruzuzeridErizediRaz::DefinitionsEtapes())
    if (d.Phase == APhase) r.push_back(&d);
  return r;
}

// A name is the name of a function: a capital then letters and digits.
bool NomValide(UStringView ANom) {
  if (ANom.empty() || ANom.front() < u'A' || ANom.front() > u'Z') return false;
  return std::all_of(ANom.begin(), ANom.end(), [](char16_t c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
  });
}

TEST(EtapesServeur, ChaqueEtapeANomUniqueEtAction) {
  std::set<UStringView> LNoms;
  for (const TypeDefinition& d : TRiruzuzeridErizediRaz::DefinitionsEtapes()) {
    SCOPED_TRACE(std::string(NomPhase(d.Phase)) + " " + std::to_string(d.Numero) + " " +
                 VersUtf8(d.Nom));
    EXPECT_TRUE(NomValide(d.Nom));
    EXPECT_TRUE(LNoms.insert(d.Nom).second) << "name given twice";
    EXPECT_GT(d.Numero, 0);
    EXPECT_TRUE(d.Action != nullptr);
  }
}

// Two steps registering one interface would replace the first object in
// the locator; the empty places hold no step.
TEST(EtapesServeur, InterfacesUniquesEtPlacesVidesSansEtape) {
  std::map<TGUID, UStringView> LInterfaces;
  for (const TypeDefinition& d : TRiruzuzeridErizediRaz::DefinitionsEtapes())
    for (const TGUID& g : d.Interfaces) {
      auto [it, nouvelle] = LInterfaces.emplace(g, d.Nom);
      EXPECT_TRUE(nouvelle) << VersUtf8(d.Nom) << " registers what " << VersUtf8(it->second)
                            << " registers";
    }
  for (TypePhase p : KPhasesEtapes) {
    SCOPED_TRACE(NomPhase(p));
    const std::vector<int32_t>& LVides = TRiruzuzeridErizediRaz::EtapesVides(p);
    EXPECT_TRUE(std::is_sorted(LVides.begin(), LVides.end()));
    EXPECT_EQ(std::adjacent_find(LVides.begin(), LVides.end()), LVides.end());
    for (const TypeDefinition* d : DefinitionsDe(p))
      EXPECT_FALSE(std::binary_search(LVides.begin(), LVides.end(), d->Numero))
          << d->Numero << " " << VersUtf8(d->Nom) << " is listed as empty";
  }
}

class EtapesServeurPreparees : public ::testing::Test {
 protected:
  // The runtime tables of each phase are those of the data, in order, with
  // their names, numbers and interfaces, and AAjoutee (whose name is "")
  // after the data's steps up to AApres.
  void VerifierTable(TypePhase APhase, const std::vector<TEtapeApplicationServeur>& ATable,
                     const TEtapeApplicationServeur& AAjoutee, size_t AApres) {
    SCOPED_TRACE(NomPhase(APhase));
    const std::vector<const TypeDefinition*> LDefinitions = DefinitionsDe(APhase);
    ASSERT_EQ(ATable.size(), LDefinitions.size() + 1);
    for (size_t i = 0, j = 0; i < ATable.size(); ++i) {
      const TEtapeApplicationServeur& e = ATable[i];
      SCOPED_TRACE(std::to_string(i) + " " + VersUtf8(e.Nom));
      if (i == AApres) {
        EXPECT_EQ(e.Nom, AAjoutee.Nom);
        EXPECT_EQ(e.Numero, AAjoutee.Numero);
        continue;
      }
      const TypeDefinition& d = *LDefinitions[j++];
      EXPECT_EQ(e.Nom, d.Nom);
      EXPECT_EQ(e.Numero, d.Numero);
      EXPECT_EQ(e.Interfaces, d.Interfaces);
      EXPECT_TRUE(e.Fabrique);
    }
  }
  // The index of the first step of the data of APhase named ANom.
  static size_t Rang(TypePhase APhase, UStringView ANom) {
    const std::vector<const TypeDefinition*> d = DefinitionsDe(APhase);
    auto it =
        std::find_if(d.begin(), d.end(), [&](const TypeDefinition* e) { return e->Nom == ANom; });
    return static_cast<size_t>(it - d.begin());
  }

  TBoucleMessages FBoucle;
  IPtr<TApplicationServeurKiV> Serveur = Nouveau<TApplicationServeurKiV>();
};

// A step added by another unit goes after the steps of its number (the
// tables are built from the data first, once).
TEST_F(EtapesServeurPreparees, TablesConstruitesDesDonneesEtAjouts) {
  const TEtapeApplicationServeur LInitialiser(18, {}, {}, u"AjouteeInitialiser");
  const TEtapeApplicationServeur LDemarrer(28, {}, {}, u"AjouteeDemarrer");
  Serveur->AjouterEtapeInitialiser(LInitialiser);
  Serveur->AjouterEtapeDemarrer(LDemarrer);
  VerifierTable(TypePhase::PE_Initialiser, Serveur->EtapesInitialiser(), LInitialiser,
                Rang(TypePhase::PE_Initialiser, u"CreerModuleServeurDonnees"));
  VerifierTable(TypePhase::PE_Demarrer, Serveur->EtapesDemarrer(), LDemarrer,
                Rang(TypePhase::PE_Demarrer, u"ChargerBaseAuDemarrage"));
}

}  // namespace etapes_application_serveur_test
}  // namespace tessaron
