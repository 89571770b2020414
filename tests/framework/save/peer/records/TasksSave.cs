using System;
using System.Collections.Generic;

namespace Orvane.Kelporia
{
    [Serializable]
    public class TasksSave : ISaveObject
    {
        [Serializable]
        public class TaskSave
        {
            public int type;
            public int target;
            public int value;
            public bool isCompleted;
        }

        public List<TaskSave> taskSaves = new List<TaskSave>();

        public void Flush() { }
    }
}
