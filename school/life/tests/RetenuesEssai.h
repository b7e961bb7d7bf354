// The test kit of the detentions: the absences' school with ten one-hour
// places a day from the grid's first hour, a pupil with a detention and a
// punishment of another programmable kind (both asked for on Monday of week
// 2), and a message handler that answers AReponse and notes every message.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/objets/I_MessageSimple.h"
#include "school/interfaces/life/ServiceSco_ProgrammationPunition.h"
#include "school/life/SaisieProgrammationRetenue.h"
#include "school/life/tests/EcoleAbsencesEssai.h"
#include "school/model/life/TablesScoPunitions.h"
#include "school/model/structure/TableSco_LibelleHoraire.h"

namespace tessaron::essai_retenues {

class TEcoleRetenues {
 public:
  TEcoleRetenues() {
    DefinirPlaces(60);
    Eleve = K.Eleves[0];
    Retenue = Nature(u"Retenue", GP_Retenues, true);
    Autre = Nature(u"Autre", GP_Autre, true);
    P1 = Punition(Retenue);
    P2 = Punition(Retenue);
    PAutre = Punition(Autre);
    Inscription.Ajouter(IPileGestionMessageSimple::IID, Pile);
  }

  TBaseXiSco* B() { return K.B(); }
  // Ten places a day of AMinutes each (seconds when ASecondes), Monday to
  // Friday worked.
  void DefinirPlaces(int AMinutes, bool ASecondes = false) {
    TypeParametresGrilleNouvelleBase n;
    n.InitSelonPays();
    n.PlacesParSequence = 1;
    n.SequencesParJour = 10;
    n.DureeSequence = TypeDuree(AMinutes / (ASecondes ? 86400.0 : 1440.0));
    B()->ParametresGrille()->InitialiserDepuisGrille(n);
    B()->ParametresGrille()->SetJoursOuvres(5, false);
    B()->ParametresAnnee()->CalculerValeursDerivees();
  }
  IPtr<IServiceProgrammationPunition> S() { return K.E.Service<IServiceProgrammationPunition>(); }
  TXiProgrammationPunition* T() { return B()->XiProgrammationPunition(); }

  // Day AJour of the year (0: Monday of week 1).
  TDateTime Jour(int AJour) {
    return TDateTime(B()->ParametresAnnee()->GetPremiereDate().Valeur + AJour);
  }
  uint32_t Nature(const char16_t* ALibelle, TypeGenrePunition AGenre, bool AProgrammable) {
    TypeNaturePunition r;
    B()->XiNaturePunition()->ValeursParDefaut(r);
    r.Libelle = ALibelle;
    r.GenrePunition = AGenre;
    r.Programmable = AProgrammable;
    return B()->XiNaturePunition()->CreerArticle(r);
  }
  uint32_t Punition(uint32_t ANature, uint32_t AEleve = 0) {
    TypePunition p;
    B()->XiPunition()->ValeursParDefaut(p);
    p.NumeroEleve = AEleve ? AEleve : Eleve;
    p.NumeroNaturePunition = ANature;
    p.DateDemande = Jour(7);
    return K.E.Refs.Creer(B()->XiPunition(), p);
  }
  // An occurrence written straight into the table: AHeure is the hour of
  // day it starts at (the grid's first place starting at Premiere()).
  uint32_t Occurrence(uint32_t P, int AJour, int AHeure, int AMinutes,
                      Type3Etats AEtat = TE_Inconnu) {
    TypeProgrammationPunition r;
    T()->ValeursParDefaut(r);
    r.NumeroPunition = P;
    r.DateExecution = Jour(AJour);
    r.PlaceExecution = static_cast<uint32_t>(AHeure - Premiere()) + 1;
    r.DureeExecution = DureeDeMinutes(AMinutes);
    r.Etat = AEtat;
    return T()->CreerArticle(r);
  }
  // The hour of day of the grid's first place.
  int Premiere() {
    return static_cast<int>(MillisecondesDuJour(B()->XiLibelleHoraire()->GetHeure(H_Debut, 0)) /
                            3600000);
  }
  // The grid entry from AHeure for AMinutes on day AJour.
  void Saisir(uint32_t P, int AJour, int AHeure, int AMinutes) {
    S()->GererSaisieProgrammationRetenue(P, Jour(AJour), AHeure - Premiere(),
                                         DureeDeMinutes(AMinutes));
  }
  // The punishment's occurrences as "hh:mm-hh:mm" ("-" when not dated), by
  // date then place.
  std::vector<std::string> Occurrences(uint32_t P) {
    std::vector<std::string> r;
    for (uint32_t n : T()->ListerProgrammations(P)) {
      const TypeProgrammationPunition& o = T()->Article(n);
      if (o.PlaceExecution == 0) {
        r.push_back("-");
        continue;
      }
      const int d = (Premiere() + int(o.PlaceExecution) - 1) * 60;
      const int f = d + TypeDuree::EnUnitesArrondies(o.DureeExecution, 1440);
      r.push_back(Hm(d) + "-" + Hm(f));
    }
    return r;
  }
  static std::string Hm(int AMinutes) {
    char s[8];
    std::snprintf(s, sizeof s, "%02d:%02d", AMinutes / 60, AMinutes % 60);
    return s;
  }

  essai_absences::TEcoleAbsences K;
  uint32_t Eleve = 0, Retenue = 0, Autre = 0, P1 = 0, P2 = 0, PAutre = 0;
  int32_t Reponse = IDYES;
  std::vector<std::string> Messages;
  IPtr<TPileGestionMessageSimple> Pile = Nouveau<TPileGestionMessageSimple>(
      IPtr<IGestionMessageSimple>(Nouveau<TGestionMessageSimpleCallback>(
          [this](const UString& AMessage, const UString& ATitre, int32_t) {
            Messages.push_back(VersUtf8(ATitre) + "|" + VersUtf8(AMessage));
            return Reponse;
          },
          true)));
  TInscriptionExtensions Inscription;
};

}  // namespace tessaron::essai_retenues
